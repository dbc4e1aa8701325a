// Enter and Escape in the editor's dialogs: Enter accepts as "Ok" does, except where the focused
// control gives Enter a meaning of its own; Escape leaves as the close box does.

#include "editor/choosers/ChoixAction.h"
#include "editor/choosers/ChoixBouton.h"
#include "editor/choosers/ChoixCondition.h"
#include "editor/choosers/EditExpression.h"
#include "editor/choosers/EditTexte.h"
#include "editor/common/DialogBase.h"
#include "editor/dialogs/Credits.h"
#include "editor/dialogs/EditPropJeu.h"
#include "editor/dialogs/MessagePlus.h"
#include "editor/dialogs/Preferences.h"
#include "editor/events/EditActions.h"
#include "editor/events/EditCommentaire.h"
#include "editor/events/EditConditions.h"
#include "editor/events/EditDossier.h"
#include "editor/scene/EditOptionsPosition.h"
#include "editor/scene/EditPropScene.h"
#include "editor/scene/MiniChoixObjet.h"
#include "model/Event.h"
#include "model/Game.h"
#include "model/Position.h"
#include "model/Scene.h"
#include "tests/editor/common/EditorTestHelpers.h"
#include "tests/editor/common/KeyDriving.h"

#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using edtest::Find;

namespace {

constexpr int kStillOpen = -77;   // a code no button sets

// A dialog of the base with an "Ok" and whatever a test adds, each control recording its use.
class Probe : public DialogBase {
public:
    Probe() : DialogBase(nullptr, wxS("Essai")) {
        Content()->Add(text = new wxTextCtrl(this, wxID_ANY));
        Content()->Add(notes = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                              wxTE_MULTILINE));
        Content()->Add(search = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                               wxTE_PROCESS_ENTER));
        Content()->Add(tick = new wxCheckBox(this, wxID_ANY, wxS("Case")));
        Content()->Add(activeTree = new wxTreeCtrl(this, wxID_ANY));
        Content()->Add(plainTree = new wxTreeCtrl(this, wxID_ANY));
        Content()->Add(list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT));
        for (wxTreeCtrl* tree : {activeTree, plainTree})
            tree->SetFocusedItem(tree->AddRoot(wxS("racine")));
        list->InsertColumn(0, wxString());
        list->InsertItem(0, wxS("ligne"));
        list->SetItemState(0, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
        activeTree->Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent&) { ++activations; });
        other = AddButton("Autre", "autre");
        ok = AddButton("Ok", "ok");
        FitAndCentre();
        other->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(2); });
        ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(refuse ? kStillOpen : 1); });
    }
    wxButton* MakeDefault(wxButton* button) {
        button->SetDefault();
        return button;
    }

    wxTextCtrl *text, *notes, *search;
    wxCheckBox* tick;
    wxTreeCtrl *activeTree, *plainTree;
    wxListCtrl* list;
    wxButton *other, *ok;
    int activations = 0;
    bool refuse = false;
};

// What Enter from `from` ends the probe with (kStillOpen: nothing), and whether it was used.
struct EnterResult {
    int code;
    bool used;
};
EnterResult EnterFrom(Probe& probe, wxWindow* from) {
    probe.SetReturnCode(kStillOpen);
    const bool used = keys::Press(from, WXK_RETURN);
    return {probe.GetReturnCode(), used};
}

}  // namespace

// Where Enter goes in a dialog of the base, by the focused control.
TEST(DialogKeys, EnterPressesOkUnlessTheFocusedControlTakesIt) {
    GUIKIT_REQUIRE_DISPLAY();
    Probe probe;
    struct Case {
        const char* what;
        wxWindow* from;
        int code;
        bool used;
    };
    const Case cases[] = {
        {"one-line text", probe.text, 1, true},
        {"tick box: not ticked, accepted", probe.tick, 1, true},
        {"tree without activation", probe.plainTree, 1, true},
        {"the dialog itself", &probe, 1, true},
        {"\"Ok\" itself", probe.ok, 1, true},
        {"another button: pressed", probe.other, 2, true},
        {"multi-line text: a newline", probe.notes, kStillOpen, false},
        {"text that asks for Enter", probe.search, kStillOpen, false},
        {"tree whose activation is handled", probe.activeTree, kStillOpen, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EnterResult result = EnterFrom(probe, c.from);
        EXPECT_EQ(result.code, c.code);
        EXPECT_EQ(result.used, c.used);
    }
    EXPECT_EQ(probe.activations, 1);
    EXPECT_FALSE(probe.tick->GetValue());

    // The keypad's Enter is Enter; with a modifier it is not.
    probe.SetReturnCode(kStillOpen);
    keys::Press(probe.text, WXK_NUMPAD_ENTER);
    EXPECT_EQ(probe.GetReturnCode(), 1);
    probe.SetReturnCode(kStillOpen);
    keys::Press(probe.text, WXK_RETURN, wxMOD_CONTROL);
    keys::Press(probe.text, WXK_RETURN, wxMOD_SHIFT);
    EXPECT_EQ(probe.GetReturnCode(), kStillOpen);
}

// What "Ok" refuses keeps the dialog open; an "Ok" that cannot be pressed is not pressed; without
// one, the default button answers Enter, and without either Enter is left alone.
TEST(DialogKeys, EnterDoesOnlyWhatAnOkClickCouldDo) {
    GUIKIT_REQUIRE_DISPLAY();
    Probe probe;
    probe.refuse = true;
    EXPECT_EQ(EnterFrom(probe, probe.text).code, kStillOpen);
    probe.refuse = false;

    probe.ok->Disable();
    EXPECT_EQ(EnterFrom(probe, probe.text).code, kStillOpen);
    probe.ok->Enable();
    probe.ok->Hide();
    EXPECT_EQ(EnterFrom(probe, probe.text).code, kStillOpen);
    EXPECT_FALSE(EnterFrom(probe, probe.text).used);

    probe.MakeDefault(probe.other);
    EXPECT_EQ(EnterFrom(probe, probe.text).code, 2);
    probe.other->Disable();
    EXPECT_EQ(EnterFrom(probe, probe.text).code, kStillOpen);
    probe.other->Enable();
    probe.ok->Show();
    EXPECT_EQ(EnterFrom(probe, probe.text).code, 1) << "\"Ok\" comes before the default button";
}

namespace {

// One dialog of the editor with an "Ok", made over data that outlives it.
struct Data {
    Game game;
    Scene scene;
    Event comment, folder;
    Data() {
        game.name = "Jeu";
        comment.type = "Commentaire";
        folder.type = "Dossier";
    }
};

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<wxDialog>(Data&)> make;
    const char* focused;   // the control Enter is pressed in; nullptr: the dialog itself
    int okCode;            // what "Ok" ends the dialog with
};

template <class D, class... A>
std::unique_ptr<wxDialog> Make(A&&... args) {
    return std::make_unique<D>(nullptr, std::forward<A>(args)...);
}

const DialogCase kDialogs[] = {
    {"propriétés du jeu", [](Data& d) { return Make<EditPropJeu>(&d.game); }, "ID_TEXTCTRL1", 0},
    {"préférences", [](Data&) { return Make<Preferences>(); }, "ID_TEXTCTRL2", 1},
    {"propriétés de la scène", [](Data& d) { return Make<EditPropScene>(&d.scene); }, "ID_TEXTCTRL1", 1},
    {"options du placement", [](Data&) { return Make<EditOptionsPosition>(Position()); }, "ID_TEXTCTRL1", 1},
    {"choix parmi les placements",
     [](Data&) {
         auto chooser = std::make_unique<MiniChoixObjet>(nullptr, std::vector<int>{0}, std::vector<Position>(1));
         chooser->selection = 0;
         return std::unique_ptr<wxDialog>(std::move(chooser));
     },
     nullptr, 1},
    {"choix de la condition",
     [](Data& d) {
         auto chooser = std::make_unique<ChoixCondition>(nullptr, &d.scene, std::vector<std::string>{});
         chooser->conditionCode = "Toujours";
         chooser->RefreshFromCondition();
         return std::unique_ptr<wxDialog>(std::move(chooser));
     },
     nullptr, 0},
    {"choix de l'action",
     [](Data& d) {
         auto chooser = std::make_unique<ChoixAction>(nullptr, &d.scene, std::vector<std::string>{});
         chooser->actionCode = "Delete";
         chooser->parameters = {"Héros"};
         chooser->RefreshFromAction();
         return std::unique_ptr<wxDialog>(std::move(chooser));
     },
     "EditPara0", 0},
    {"expression", [](Data&) { return Make<EditExpression>(std::string("1+1")); }, nullptr, 1},
    {"texte", [](Data&) { return Make<EditTexte>(std::string("mot")); }, nullptr, 1},
    {"bouton de la souris", [](Data&) { return Make<ChoixBouton>(std::string("Left")); }, nullptr, 1},
    {"commentaire", [](Data& d) { return Make<EditCommentaire>(&d.comment); }, nullptr, 1},
    {"dossier", [](Data& d) { return Make<EditDossier>(&d.folder); }, "ID_TEXTCTRL1", 1},
    {"liste des conditions", [](Data& d) { return Make<EditConditions>(Event(), &d.scene); }, "ID_LISTCTRL1", 0},
    {"liste des actions", [](Data& d) { return Make<EditActions>(Event(), &d.scene); }, "ID_LISTCTRL1", 0},
};

}  // namespace

// Every dialog with an "Ok": Enter ends it as "Ok" does; it changes nothing until then.
TEST(DialogKeys, EnterAcceptsEveryDialogAsItsOkDoes) {
    GUIKIT_REQUIRE_DISPLAY();
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.name);
        Data data;
        std::unique_ptr<wxDialog> dialog = c.make(data);
        wxWindow* from = c.focused ? Find(dialog.get(), c.focused) : dialog.get();
        ASSERT_NE(from, nullptr);
        if (auto* list = dynamic_cast<wxListCtrl*>(from))
            from = list->GetChildren().front();   // the rows live in an inner window
        dialog->SetReturnCode(kStillOpen);
        keys::Press(from, 'A');
        keys::Press(from, WXK_RETURN, wxMOD_SHIFT);
        EXPECT_EQ(dialog->GetReturnCode(), kStillOpen);
        keys::Press(from, WXK_RETURN);
        EXPECT_EQ(dialog->GetReturnCode(), c.okCode);
    }
}

// The about box keeps its own Enter: it presses the default link button (wxWidgets), not "Ok".
TEST(DialogKeys, AboutBoxEnterPressesItsDefaultLink) {
    GUIKIT_REQUIRE_DISPLAY();
    edtest::RecordingLinks links;
    Credits credits(nullptr);
    credits.SetReturnCode(kStillOpen);
    keys::Press(&credits, WXK_RETURN);
    EXPECT_EQ(links.urls, std::vector<std::string>{Credits::kLinks[5]});
    EXPECT_EQ(credits.GetReturnCode(), kStillOpen);
    keys::Press(Find(&credits, "ID_BUTTON1"), WXK_RETURN);   // on "Ok" itself
    EXPECT_EQ(credits.GetReturnCode(), 0);
}

// Enter writes what "Ok" writes, and a value "Ok" refuses keeps the dialog open.
TEST(DialogKeys, EnterWritesOrRefusesAsOkDoes) {
    GUIKIT_REQUIRE_DISPLAY();
    Game game;
    EditPropJeu properties(nullptr, &game);
    edtest::Type(&properties, "ID_TEXTCTRL1", "Nouveau nom");
    edtest::Type(&properties, "ID_TEXTCTRL3", "large");
    properties.SetReturnCode(kStillOpen);
    keys::Press(Find(&properties, "ID_TEXTCTRL3"), WXK_RETURN);
    EXPECT_EQ(properties.GetReturnCode(), kStillOpen);
    edtest::Type(&properties, "ID_TEXTCTRL3", "320");
    keys::Press(Find(&properties, "ID_TEXTCTRL3"), WXK_RETURN);
    EXPECT_EQ(properties.GetReturnCode(), 0);
    EXPECT_EQ(game.name, "Nouveau nom");
    EXPECT_EQ(game.windowWidth, 320);

    Position placed;
    EditOptionsPosition options(nullptr, placed);
    edtest::Type(&options, "ID_TEXTCTRL4", "haut");
    options.SetReturnCode(kStillOpen);
    keys::Press(Find(&options, "ID_TEXTCTRL4"), WXK_RETURN);
    EXPECT_EQ(options.GetReturnCode(), kStillOpen);
    edtest::Type(&options, "ID_TEXTCTRL4", "3");
    keys::Press(Find(&options, "ID_TEXTCTRL4"), WXK_RETURN);
    EXPECT_EQ(options.GetReturnCode(), 1);
    EXPECT_EQ(options.position.plane, 3);

    Scene scene;
    ChoixCondition chooser(nullptr, &scene, {});   // no condition chosen: "Ok" refuses
    chooser.SetReturnCode(kStillOpen);
    keys::Press(&chooser, WXK_RETURN);
    EXPECT_EQ(chooser.GetReturnCode(), kStillOpen);
}

// In the comment and folder dialogs Enter starts a new line in a multi-line text and presses the
// focused button; only from elsewhere does it accept.
TEST(DialogKeys, EnterKeepsItsMeaningInTextsAndOnButtons) {
    GUIKIT_REQUIRE_DISPLAY();
    edtest::FakeDialogs dialogs;
    Event comment;
    comment.type = "Commentaire";
    EditCommentaire commentDialog(nullptr, &comment);
    Event folder;
    folder.type = "Dossier";
    EditDossier folderDialog(nullptr, &folder);
    struct Case {
        wxDialog* dialog;
        const char* focused;
        int code;
    };
    const Case cases[] = {
        {&commentDialog, "ID_TEXTCTRL1", kStillOpen}, {&commentDialog, "ID_TEXTCTRL2", kStillOpen},
        {&folderDialog, "ID_TEXTCTRL2", kStillOpen},  {&commentDialog, "ID_BUTTON3", 0},
        {&folderDialog, "ID_BUTTON3", 0},             {&commentDialog, "ID_BUTTON1", kStillOpen},
        {&folderDialog, "ID_TEXTCTRL1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog->GetTitle().utf8_string()) + " " + c.focused);
        c.dialog->SetReturnCode(kStillOpen);
        keys::Press(Find(c.dialog, c.focused), WXK_RETURN);
        EXPECT_EQ(c.dialog->GetReturnCode(), c.code);
    }
    EXPECT_EQ(dialogs.colourStarts.size(), 1u) << "Enter on the colour button opens the colour dialog";
}

// The question box opens with the focus and the default on "Oui", so Enter answers yes rather than
// ticking "Ne plus poser cette question".
TEST(DialogKeys, QuestionBoxAnswersEnterWithYes) {
    GUIKIT_REQUIRE_DISPLAY();
    MessagePlus box(nullptr, wxS("Question ?"), 0);
    auto* yes = Find<wxButton>(&box, "ID_BUTTON1");
    auto* tick = Find<wxCheckBox>(&box, "ID_CHECKBOX1");
    EXPECT_EQ(box.GetDefaultItem(), yes);
    box.Show();
    EXPECT_TRUE(guikit::PumpUntil([&] { return keys::WindowFocus(&box) != nullptr; }));
    EXPECT_TRUE(keys::HoldsFocus(&box, yes));
    for (wxWindow* from : {static_cast<wxWindow*>(yes), static_cast<wxWindow*>(tick)}) {
        box.SetReturnCode(kStillOpen);
        keys::Press(from, WXK_RETURN);
        EXPECT_EQ(box.GetReturnCode(), wxID_YES);
        EXPECT_FALSE(tick->GetValue());
        EXPECT_FALSE(box.dontAskAgain);
    }
    box.SetReturnCode(kStillOpen);
    keys::Press(Find(&box, "ID_BUTTON2"), WXK_RETURN);
    EXPECT_EQ(box.GetReturnCode(), wxID_NO);
    box.Hide();
}

// The whole way, through the window system: Enter typed in the game's name accepts the dialog.
TEST(DialogKeys, EnterTypedOnTheKeyboardAcceptsTheShownDialog) {
    GUIKIT_REQUIRE_DISPLAY();
    Game game;
    EditPropJeu properties(nullptr, &game);
    wxWindow* name = Find(&properties, "ID_TEXTCTRL1");
    properties.SetReturnCode(kStillOpen);
    properties.Show();
    properties.Raise();
    name->SetFocus();
    ASSERT_TRUE(guikit::PumpUntil([&] { return keys::HoldsFocus(&properties, name) && properties.IsActive(); }))
        << "the dialog never got the keyboard";
    wxUIActionSimulator().Char(WXK_RETURN);
    EXPECT_TRUE(guikit::PumpUntil([&] { return properties.GetReturnCode() != kStillOpen; }));
    EXPECT_EQ(properties.GetReturnCode(), 0);
    properties.Hide();
}
