/*
 * Drives the actions list dialog by its menu commands and compares the event it holds with the
 * rows it shows. Both tests build an EditActions on an Event, select a row with SelectRow, send an
 * id with Command, then read dialog.event or Rows. When a command opens the action chooser,
 * wxTEST_DIALOG answers it with a Handle callback that fills the controls and clicks a button. A
 * row has to be selected before a command is sent, since paste, edit and delete act on that row.
 */
#include "EventListKit.h"

#include "catalogue/TranslateAction.h"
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
using eventlists::Rows;
using eventlists::SelectRow;
using eventlists::actions::AddAction;
using eventlists::actions::Deletes;
using eventlists::actions::FirstParams;

namespace {

using EditActionsTest = ChooserFixture;

// Makes the expected row text with the catalogue's own translator, so these comparisons follow the
// catalogue's wording instead of a copy of it.
std::string Sentence(const std::string& code, const std::vector<std::string>& params, bool local) {
    return TranslateAction(code, params, local, true).Translate();
}

// What the two list dialogs share is checked on both in EventListDialogsTest.

// The keys the menu shows send the menu's own commands.
TEST_F(EditActionsTest, ShortcutsRunTheMenuCommands) {
    EditActions dialog(nullptr, Deletes({"a", "b"}), nullptr);
    wxAcceleratorTable* keys = dialog.GetAcceleratorTable();
    ASSERT_TRUE(keys && keys->IsOk());
    // Asks the table itself which command a key press gives, with a key event built by hand, so
    // the test needs neither keyboard focus nor a shown window.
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
    // An entry must match on the modifier as well as on the key; the table answers -1 when none
    // does.
    EXPECT_EQ(commandOf('C', false), -1);

    // Ctrl+C on the first, Ctrl+V on the second, Del on the second: through the keys' commands.
    SelectRow(dialog.actionList, 0);
    Command(&dialog, commandOf('C', true));
    SelectRow(dialog.actionList, 1);
    // Paste goes before the selected row: with a, b and row 1 selected, the copied a lands at
    // index 1 and b moves to index 2, where the delete below finds it.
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
    // One condition naming two objects, and no action: the list holds just its placeholder, and
    // both objects must later be offered by the chooser in this order.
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
                      // The action is picked before its first parameter is typed. ItemNamed is
                      // given the label as the tree spells it.
                      chooser->actionTree->SelectItem(ItemNamed(chooser->actionTree, "Supprimmer un objet"));
                      chooser->paramEdits[0]->SetValue(wxS("Pièce"));
                      edtest::Click(chooser, "ID_BUTTON1");
                  }));
    EXPECT_EQ(offered, (std::vector<std::string>{"Héros", "Mur"}));
    EXPECT_EQ(dialog.event.actionCodes, std::vector<std::string>{"Delete"});
    ASSERT_EQ(dialog.event.actionParameters.size(), 1u);
    EXPECT_EQ(dialog.event.actionParameters[0], std::vector<std::string>{"Pièce"});
    // The scope is read back from the event for the expected sentence, so the size is asserted
    // before it is indexed.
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
                      // Automatic scope is switched off first, so that the local choice made below
                      // is the one that must come back in actionLocal.
                      chooser->autoScopeCheck->SetValue(false);
                      chooser->paramEdits[0]->SetValue(wxS("Porte"));
                      chooser->localRadio->SetValue(true);
                      edtest::Click(chooser, "ID_BUTTON1");
                  }));
    // Héros and Mur come from the condition, Pièce from the Create at index 0, ahead of the edited
    // row.
    EXPECT_EQ(offered, (std::vector<std::string>{"Héros", "Mur", "Pièce"}));
    EXPECT_EQ(dialog.event.actionParameters[1], std::vector<std::string>{"Porte"});
    EXPECT_TRUE(dialog.event.actionLocal[1]);
    // A literal sentence, unlike the ones made by Sentence, also catches a translator that gives
    // the wrong text.
    EXPECT_EQ(Rows(dialog.actionList)[1], "Supprimer l'objet Porte");
    EXPECT_EQ(dialog.selected, 1);

    // Cancelled edit: nothing changes.
    const auto rows = Rows(dialog.actionList);
    wxTEST_DIALOG(Command(&dialog, dialog.idEdit), Handle<ChoixAction>([](ChoixAction* chooser) {
                      // The field is changed before the cancel, so a value written to the event
                      // while typing would show up below.
                      chooser->paramEdits[0]->SetValue(wxS("Autre"));
                      edtest::Click(chooser, "ID_BUTTON2");
                  }));
    EXPECT_EQ(dialog.event.actionParameters[1], std::vector<std::string>{"Porte"});
    EXPECT_EQ(Rows(dialog.actionList), rows);
}

}  // namespace
