#include "EventListKit.h"

#include "catalogue/TranslateAction.h"
#include "catalogue/images/ImagesActions.h"
#include "editor/choosers/ChoixAction.h"
#include "editor/events/EditActions.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <wx/accel.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

using eventlists::Command;
using eventlists::kCorrupt;
using eventlists::Rows;
using eventlists::SelectRow;
using eventlists::actions::AddAction;
using eventlists::actions::Deletes;
using eventlists::actions::FirstParams;

namespace {

using EditActionsTest = ChooserFixture;

const char kPlaceholder[] = "Clic droit pour ajouter une action";

std::string Sentence(const std::string& code, const std::vector<std::string>& params, bool local) {
    return TranslateAction(code, params, local, true).Translate();
}

TEST_F(EditActionsTest, DefaultEventShowsThePlaceholderAndTheMenu) {
    Scene scene;
    EditActions dialog(nullptr, Event(), &scene);
    EXPECT_TRUE(edtest::Registered(&dialog, "Fenetre d'édition d'actions"));
    EXPECT_EQ(dialog.GetTitle().utf8_string(), "Modifier les actions de l'évènement");
    EXPECT_TRUE(!dialog.GetIcons().IsEmpty());
    EXPECT_EQ(edtest::Label(&dialog, "ID_BUTTON1"), "Ok");
    EXPECT_EQ(Rows(dialog.actionList), std::vector<std::string>{kPlaceholder});
    EXPECT_EQ(eventlists::RowIcon(dialog.actionList, 0), 0);
    EXPECT_EQ(dialog.selected, -1);
    EXPECT_TRUE(guikit::Logged().empty());

    int pictured = 0;
    EXPECT_EQ(eventlists::MenuLabels(dialog.contextMenu, &pictured),
              (std::vector<std::string>{"Editer cette action", "-", "Ajouter une action\tIns",
                                        "Supprimer cette action\tDel", "-", "Copier\tCtrl+C", "Couper\tCtrl+X",
                                        "Coller\tCtrl+V"}));
    EXPECT_EQ(pictured, 6);
}

TEST_F(EditActionsTest, RowsAreSentencesWithMarkersAndIcons) {
    Event e;
    AddAction(e, "Delete", {"Héros"}, false);
    AddAction(e, "Delete", {"Mur"});
    AddAction(e, "codeinconnu", {});
    EditActions dialog(nullptr, e, nullptr);
    const auto rows = Rows(dialog.actionList);
    ASSERT_EQ(rows.size(), 3u);
    ImagesActions icons;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i], Sentence(e.actionCodes[i], e.actionParameters[i], e.actionLocal[i]));
        EXPECT_EQ(eventlists::RowIcon(dialog.actionList, static_cast<long>(i)), icons.GetIconIndex(e.actionCodes[i]));
    }
    EXPECT_EQ(rows[0], "(Global) Supprimer l'objet Héros");
    EXPECT_EQ(rows[1], "Supprimer l'objet Mur");
    EXPECT_GE(icons.GetIconIndex("Delete"), 0);
    EXPECT_EQ(eventlists::RowIcon(dialog.actionList, 2), -1);
    EXPECT_TRUE(eventlists::RowsShowWhole(dialog.actionList));

    // A long sentence widens the dialog so that it shows whole.
    EditActions wide(nullptr, Deletes({"Astéroïde géant de la ceinture extérieure du système solaire"}), nullptr);
    EXPECT_TRUE(eventlists::RowsShowWhole(wide.actionList));
}

TEST_F(EditActionsTest, RightClickPopsUpTheContextMenu) {
    eventlists::MenuRecorder<EditActions> dialog(nullptr, Deletes({"a"}), nullptr);
    wxListEvent click(wxEVT_LIST_ITEM_RIGHT_CLICK, dialog.actionList->GetId());
    click.SetEventObject(dialog.actionList);
    dialog.actionList->ProcessWindowEvent(click);
    EXPECT_EQ(dialog.popped, &dialog.contextMenu);
}

// The keys the menu shows send the menu's own commands.
TEST_F(EditActionsTest, ShortcutsRunTheMenuCommands) {
    EditActions dialog(nullptr, Deletes({"a", "b"}), nullptr);
    wxAcceleratorTable* keys = dialog.GetAcceleratorTable();
    ASSERT_TRUE(keys && keys->IsOk());
    auto commandOf = [&](int code, bool ctrl) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_controlDown = ctrl;
        return keys->GetCommand(key);
    };
    struct Case {
        int code;
        bool ctrl;
        wxWindowID id;
    };
    const Case cases[] = {{WXK_INSERT, false, dialog.idAdd}, {WXK_DELETE, false, dialog.idDelete},
                          {'C', true, dialog.idCopy},        {'X', true, dialog.idCut},
                          {'V', true, dialog.idPaste}};
    for (const Case& c : cases)
        EXPECT_EQ(commandOf(c.code, c.ctrl), c.id) << c.code;
    EXPECT_EQ(commandOf('C', false), -1);

    // Ctrl+C on the first, Ctrl+V on the second, Del on the second: through the keys' commands.
    SelectRow(dialog.actionList, 0);
    Command(&dialog, commandOf('C', true));
    SelectRow(dialog.actionList, 1);
    Command(&dialog, commandOf('V', true));
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"a", "a", "b"}));
    SelectRow(dialog.actionList, 2);
    Command(&dialog, commandOf(WXK_DELETE, false));
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"a", "a"}));
    wxTEST_DIALOG(Command(&dialog, commandOf(WXK_INSERT, false)),
                  Handle<ChoixAction>([](ChoixAction* chooser) { edtest::Click(chooser, "ID_BUTTON2"); }));
    EXPECT_EQ(dialog.event.actionCodes.size(), 2u);
}

TEST_F(EditActionsTest, AddAndEditGoThroughTheChooser) {
    Event e;
    e.conditionCodes = {"Collision"};
    e.conditionParameters = {{"Héros", "Mur"}};
    e.conditionLocal = {true};
    e.conditionInverse = {false};
    Scene scene;
    EditActions dialog(nullptr, e, &scene);
    SelectRow(dialog.actionList, 0);   // the placeholder

    std::vector<std::string> offered;
    wxTEST_DIALOG(Command(&dialog, dialog.idAdd), Handle<ChoixAction>([&](ChoixAction* chooser) {
                      offered = chooser->objectsConcerned;
                      EXPECT_TRUE(chooser->actionCode.empty());
                      chooser->actionTree->SelectItem(ItemNamed(chooser->actionTree, "Supprimmer un objet"));
                      chooser->paramEdits[0]->SetValue(wxS("Pièce"));
                      edtest::Click(chooser, "ID_BUTTON1");
                  }));
    EXPECT_EQ(offered, (std::vector<std::string>{"Héros", "Mur"}));
    EXPECT_EQ(dialog.event.actionCodes, std::vector<std::string>{"Delete"});
    ASSERT_EQ(dialog.event.actionParameters.size(), 1u);
    EXPECT_EQ(dialog.event.actionParameters[0], std::vector<std::string>{"Pièce"});
    ASSERT_EQ(dialog.event.actionLocal.size(), 1u);
    EXPECT_EQ(Rows(dialog.actionList),
              std::vector<std::string>{Sentence("Delete", {"Pièce"}, dialog.event.actionLocal[0])});
    EXPECT_EQ(dialog.selected, -1) << "the placeholder the user chose is gone";

    // Edit: the chooser starts from the action; the objects that the actions before it create count.
    dialog.event.actionCodes[0] = "Create";
    dialog.event.actionParameters[0] = {"Pièce", "0", "0"};
    AddAction(dialog.event, "Delete", {"Mur"}, false);
    dialog.RefreshActionsList();
    SelectRow(dialog.actionList, 1);
    wxTEST_DIALOG(Command(&dialog, dialog.idEdit), Handle<ChoixAction>([&](ChoixAction* chooser) {
                      offered = chooser->objectsConcerned;
                      EXPECT_EQ(chooser->actionCode, "Delete");
                      EXPECT_EQ(chooser->paramEdits[0]->GetValue().utf8_string(), "Mur");
                      EXPECT_FALSE(chooser->local);
                      chooser->autoScopeCheck->SetValue(false);
                      chooser->paramEdits[0]->SetValue(wxS("Porte"));
                      chooser->localRadio->SetValue(true);
                      edtest::Click(chooser, "ID_BUTTON1");
                  }));
    EXPECT_EQ(offered, (std::vector<std::string>{"Héros", "Mur", "Pièce"}));
    EXPECT_EQ(dialog.event.actionParameters[1], std::vector<std::string>{"Porte"});
    EXPECT_TRUE(dialog.event.actionLocal[1]);
    EXPECT_EQ(Rows(dialog.actionList)[1], "Supprimer l'objet Porte");
    EXPECT_EQ(dialog.selected, 1);

    // Cancelled edit: nothing changes.
    const auto rows = Rows(dialog.actionList);
    wxTEST_DIALOG(Command(&dialog, dialog.idEdit), Handle<ChoixAction>([](ChoixAction* chooser) {
                      chooser->paramEdits[0]->SetValue(wxS("Autre"));
                      edtest::Click(chooser, "ID_BUTTON2");
                  }));
    EXPECT_EQ(dialog.event.actionParameters[1], std::vector<std::string>{"Porte"});
    EXPECT_EQ(Rows(dialog.actionList), rows);
}

TEST_F(EditActionsTest, PlaceholderRowWarnsForCommandsThatNeedAnAction) {
    EditActions dialog(nullptr, Event(), nullptr);
    eventlists::ExpectPlaceholderWarnings(
        &dialog, dialog.actionList, dialog.event.actionCodes, kPlaceholder,
        {
            {dialog.idEdit, "Aucune action à éditer. Pour ajouter une action, faites un clic droit et cliquez sur "
                            "\"Ajouter une action\"."},
            {dialog.idCopy, "Aucune action à copier. Pour ajouter une action, faites un clic droit et cliquez sur "
                            "\"Ajouter une action\"."},
            {dialog.idCut, "Aucune action à couper. Pour ajouter une action, faites un clic droit et cliquez sur "
                           "\"Ajouter une action\"."},
            {dialog.idDelete, "Aucune action à effacer !"},
        });
}

TEST_F(EditActionsTest, CopyCutAndPaste) {
    EditActions dialog(nullptr, Deletes({"a", "b"}), nullptr);
    // Nothing copied yet: paste does nothing.
    SelectRow(dialog.actionList, 1);
    Command(&dialog, dialog.idPaste);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"a", "b"}));

    dialog.event.actionLocal[0] = false;
    dialog.RefreshActionsList();
    SelectRow(dialog.actionList, 0);
    Command(&dialog, dialog.idCopy);
    SelectRow(dialog.actionList, 1);
    Command(&dialog, dialog.idPaste);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(dialog.event.actionLocal, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(dialog.actionList->GetItemCount(), 3);

    // Cut the only action, paste on the placeholder: the event is back as it was.
    Event one = Deletes({"z"});
    one.actionLocal[0] = false;
    EditActions single(nullptr, one, nullptr);
    SelectRow(single.actionList, 0);
    Command(&single, single.idCut);
    EXPECT_EQ(Rows(single.actionList), std::vector<std::string>{kPlaceholder});
    SelectRow(single.actionList, 0);
    Command(&single, single.idPaste);
    EXPECT_EQ(single.event.actionCodes, one.actionCodes);
    EXPECT_EQ(single.event.actionParameters, one.actionParameters);
    EXPECT_EQ(single.event.actionLocal, one.actionLocal);
    // The clipboard stays for another paste, at the end from the past-the-end row.
    SelectRow(single.actionList, 0);
    Command(&single, single.idPaste);
    EXPECT_EQ(single.event.actionCodes.size(), 2u);
}

TEST_F(EditActionsTest, DeleteActsOnlyOnTheRowTheUserSelected) {
    EditActions dialog(nullptr, Deletes({"a", "b", "c"}), nullptr);
    SelectRow(dialog.actionList, 0);
    Command(&dialog, dialog.idDelete);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"b", "c"}));
    guikit::ClearLog();
    Command(&dialog, dialog.idDelete);
    Command(&dialog, dialog.idCut);
    Command(&dialog, dialog.idEdit);   // an unexpected chooser would fail the test
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(guikit::Logged().empty());
}

TEST_F(EditActionsTest, DamagedEventIsReportedThenMadeWhole) {
    Event e = Deletes({"a", "b"});
    e.actionCodes.push_back("Delete");
    EditActions dialog(nullptr, e, nullptr);
    EXPECT_EQ(eventlists::CountLogged(kCorrupt), 1);
    EXPECT_EQ(dialog.actionList->GetItemCount(), 2);
    EXPECT_EQ(dialog.event.actionCodes, e.actionCodes);
    EXPECT_EQ(dialog.event.actionLocal.size(), 3u);
    EXPECT_EQ(dialog.event.actionParameters.size(), 3u);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"a", "b", ""}));

    guikit::ClearLog();
    dialog.RefreshActionsList();
    EXPECT_EQ(dialog.actionList->GetItemCount(), 3);
    SelectRow(dialog.actionList, 2);
    Command(&dialog, dialog.idCopy);
    SelectRow(dialog.actionList, 0);
    Command(&dialog, dialog.idPaste);
    Command(&dialog, dialog.idDelete);
    EXPECT_EQ(dialog.event.actionCodes.size(), 3u);
    EXPECT_EQ(dialog.event.actionLocal.size(), 3u);
    EXPECT_EQ(dialog.event.actionParameters.size(), 3u);
    EXPECT_EQ(FirstParams(dialog.event), (std::vector<std::string>{"", "b", ""}));

    // Codes without their flags: one report each, no row, no placeholder.
    Event codesOnly;
    codesOnly.actionCodes = {"Delete", "Delete"};
    guikit::ClearLog();
    EditActions bare(nullptr, codesOnly, nullptr);
    EXPECT_EQ(eventlists::CountLogged(kCorrupt), 2);
    EXPECT_EQ(bare.actionList->GetItemCount(), 0);
}

TEST_F(EditActionsTest, OkEndsWithZeroAndTheEditsStay) {
    EditActions dialog(nullptr, Deletes({"a", "b"}), nullptr);
    SelectRow(dialog.actionList, 0);
    Command(&dialog, dialog.idCut);
    dialog.SetReturnCode(-7);
    edtest::Click(&dialog, "ID_BUTTON1");
    EXPECT_EQ(dialog.GetReturnCode(), 0);
    EXPECT_EQ(FirstParams(dialog.event), std::vector<std::string>{"b"});
}

}  // namespace
