// More of the action list dialog, driven as the user drives it: its window, several rows selected
// at once, the objects offered to the chooser, the clipboard's lifetime and the ways out.

#include "EventListKit.h"

#include "editor/choosers/ChoixAction.h"
#include "editor/events/EditActions.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

using eventlists::AlsoSelect;
using eventlists::Command;
using eventlists::kCorrupt;
using eventlists::Rows;
using eventlists::SelectRow;
using eventlists::actions::AddAction;
using eventlists::actions::Deletes;
using eventlists::actions::FirstParams;

namespace {

using EditActionsExtra = ChooserFixture;

TEST_F(EditActionsExtra, WindowTextsAndLayout) {
    EditActions dialog(nullptr, Deletes({"Héros"}), nullptr);
    EXPECT_EQ(edtest::Label(&dialog, "ID_STATICTEXT1"),
              "Ajoutez, modifiez et supprimez les actions de l'évènement \ndepuis cette fenêtre.\n"
              "Si les conditions de l'évènement sont remplis, alors les actions\nseront executées.");
    std::vector<std::string> frames;
    for (wxWindow* child : dialog.GetChildren())
        if (auto* box = dynamic_cast<wxStaticBox*>(child))
            frames.push_back(box->GetLabel().utf8_string());
    EXPECT_EQ(frames, std::vector<std::string>{"Actions à executer"});
    EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
    EXPECT_NE(edtest::Find<wxStaticLine>(&dialog, "ID_STATICLINE1"), nullptr);

    // One row per action, icon and whole sentence, without a header; several may be selected.
    wxListCtrl* list = edtest::Find<wxListCtrl>(&dialog, "ID_LISTCTRL1");
    ASSERT_EQ(list, dialog.actionList);
    EXPECT_TRUE(list->HasFlag(wxLC_REPORT));
    EXPECT_TRUE(list->HasFlag(wxLC_NO_HEADER));
    EXPECT_FALSE(list->HasFlag(wxLC_SINGLE_SEL));
    EXPECT_GE(list->GetSize().x, dialog.FromDIP(442));
    EXPECT_GE(list->GetSize().y, dialog.FromDIP(131));

    // Nothing cut off: the explanation and "Ok" whole, inside the window; "Ok" at the right. The
    // list is as wide as its sentences and scrolls its rows.
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize());
    const wxRect client(dialog.GetClientSize());
    for (wxWindow* control : {static_cast<wxWindow*>(dialog.helpText), static_cast<wxWindow*>(dialog.okButton),
                              static_cast<wxWindow*>(list)}) {
        EXPECT_GE(control->GetSize().x, control->GetBestSize().x) << control->GetName();
        if (control != list) {
            EXPECT_GE(control->GetSize().y, control->GetBestSize().y) << control->GetName();
        }
        EXPECT_TRUE(client.Contains(edtest::RectIn(control, &dialog))) << control->GetName();
    }
    EXPECT_GT(edtest::RectIn(dialog.okButton, &dialog).GetLeft(), client.width / 2);

    // Growing the window grows the list.
    const wxSize before = list->GetSize();
    dialog.SetSize(dialog.GetSize() + wxSize(120, 90));
    dialog.Layout();
    EXPECT_GT(list->GetSize().x, before.x);
    EXPECT_GT(list->GetSize().y, before.y);
}

// With several rows selected, the commands act on the row selected last.
TEST_F(EditActionsExtra, SeveralRowsSelectedActOnTheLastOne) {
    EditActions dialog(nullptr, Deletes({"a", "b", "c"}), nullptr);
    SelectRow(dialog.actionList, 2);
    AlsoSelect(dialog.actionList, 0);
    EXPECT_EQ(dialog.selected, 0);
    Command(&dialog, dialog.idCopy);
    SelectRow(dialog.actionList, 1);
    AlsoSelect(dialog.actionList, 2);
    Command(&dialog, dialog.idPaste);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"a", "b", "a", "c"}));
    SelectRow(dialog.actionList, 3);
    AlsoSelect(dialog.actionList, 1);
    Command(&dialog, dialog.idDelete);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"a", "a", "c"}));
    EXPECT_EQ(dialog.actionList->GetItemCount(), 3);
}

// Editing an action offers the objects of the conditions and of the actions before it only;
// adding offers those of every action.
TEST_F(EditActionsExtra, TheChooserIsOfferedTheObjectsBeforeTheAction) {
    Event e;
    e.conditionCodes = {"Collision"};
    e.conditionParameters = {{"Héros", "Mur"}};
    e.conditionLocal = {true};
    e.conditionInverse = {false};
    AddAction(e, "Create", {"Pièce", "0", "0"});
    AddAction(e, "Create", {"Bonus", "0", "0"});
    Scene scene;
    EditActions dialog(nullptr, e, &scene);

    struct Row { long row; std::vector<std::string> offered; };
    const Row kRows[] = {
        {0, {"Héros", "Mur"}},
        {1, {"Héros", "Mur", "Pièce"}},
    };
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.row);
        SelectRow(dialog.actionList, r.row);
        std::vector<std::string> offered;
        wxTEST_DIALOG(Command(&dialog, dialog.idEdit), Handle<ChoixAction>([&](ChoixAction* chooser) {
                          offered = chooser->objectsConcerned;
                          edtest::Click(chooser, "ID_BUTTON2");
                      }));
        EXPECT_EQ(offered, r.offered);
    }
    std::vector<std::string> offered;
    wxTEST_DIALOG(Command(&dialog, dialog.idAdd), Handle<ChoixAction>([&](ChoixAction* chooser) {
                      offered = chooser->objectsConcerned;
                      edtest::Click(chooser, "ID_BUTTON2");
                  }));
    EXPECT_EQ(offered, (std::vector<std::string>{"Héros", "Mur", "Pièce", "Bonus"}));
    EXPECT_EQ(dialog.event.actionCodes.size(), 2u) << "both choosers were cancelled";
}

// The clipboard belongs to one dialog: a new dialog starts empty, and copying changes nothing.
TEST_F(EditActionsExtra, TheClipboardEndsWithItsDialog) {
    const Event e = Deletes({"a", "b"});
    {
        EditActions first(nullptr, e, nullptr);
        SelectRow(first.actionList, 0);
        Command(&first, first.idCopy);
        EXPECT_EQ(FirstParams(first.event), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(Rows(first.actionList).size(), 2u);
    }
    EditActions second(nullptr, e, nullptr);
    SelectRow(second.actionList, 1);
    Command(&second, second.idPaste);
    EXPECT_EQ(FirstParams(second.event), (std::vector<std::string>{"a", "b"}));

    // With nothing selected, paste does nothing even with a full clipboard.
    EditActions third(nullptr, e, nullptr);
    SelectRow(third.actionList, 0);
    Command(&third, third.idCopy);
    for (long i = 0; i < third.actionList->GetItemCount(); ++i)
        third.actionList->SetItemState(i, 0, wxLIST_STATE_SELECTED);
    third.selected = -1;
    Command(&third, third.idPaste);
    EXPECT_EQ(FirstParams(third.event), (std::vector<std::string>{"a", "b"}));
}

// A double click only selects; a closed window keeps the edits; the dialog unregisters when gone.
TEST_F(EditActionsExtra, DoubleClickCloseAndDestruction) {
    const void* address = nullptr;
    {
        EditActions dialog(nullptr, Deletes({"a", "b"}), nullptr);
        address = &dialog;
        wxListEvent activate(wxEVT_LIST_ITEM_ACTIVATED, dialog.actionList->GetId());
        activate.SetEventObject(dialog.actionList);
        activate.m_itemIndex = 0;
        dialog.actionList->ProcessWindowEvent(activate);   // an unexpected chooser would fail the test
        EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"a", "b"}));

        SelectRow(dialog.actionList, 0);
        Command(&dialog, dialog.idCut);
        dialog.SetReturnCode(-7);
        dialog.Close();   // presses no button of ours
        EXPECT_EQ(dialog.GetReturnCode(), -7);
        EXPECT_EQ(FirstParams(dialog.event), std::vector<std::string>{"b"});
        EXPECT_TRUE(edtest::Registered(address, "Fenetre d'édition d'actions"));
    }
    EXPECT_FALSE(edtest::Registered(address, "Fenetre d'édition d'actions"));
}

}  // namespace
