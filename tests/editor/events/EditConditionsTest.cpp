/*
 * Checks the conditions list dialog: how its radio buttons and the event's type follow each other,
 * how a selected row reaches dialog.selected, and how adding and editing pass through the
 * condition chooser. A test fills an Event, opens EditConditions on it, selects a row, sends a
 * command, and compares dialog.event with the list's rows. Chooser windows are answered by
 * wxTEST_DIALOG callbacks, which also copy out the objects the chooser was offered. The last test
 * runs the program's own registered dialog tests instead.
 */
#include "EventListKit.h"

#include "catalogue/TranslateCondition.h"
#include "editor/choosers/ChoixCondition.h"
#include "editor/events/EditConditions.h"
#include "model/MemTrace.h"
#include "model/Scene.h"
#include "tests/editor/common/EditorTestHelpers.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

using eventlists::Command;
using eventlists::Rows;
using eventlists::SelectRow;

namespace {

using EditConditionsTest = ChooserFixture;

// The four lists run in parallel: index i in each describes the same condition, so all four must
// grow together. The defaults are a local condition that is not inverted.
void AddCondition(Event& e, const std::string& code, std::vector<std::string> params, bool local = true,
                  bool inverse = false) {
    e.conditionCodes.push_back(code);
    e.conditionParameters.push_back(std::move(params));
    e.conditionLocal.push_back(local);
    e.conditionInverse.push_back(inverse);
}

// Five conditions told apart by their key.
Event FiveKeys() {
    Event e;
    for (const char* key : {"a", "b", "c", "d", "e"})
        AddCondition(e, "KeyPressed", {key});
    return e;
}

// The closing true is the form the list's rows are compared with; the sheet's cells are compared
// with sentences made with false.
std::string Sentence(const std::string& code, const std::vector<std::string>& params, bool local, bool inverse) {
    return TranslateCondition(code, params, local, inverse, true).Translate();
}

// The rest of what a new dialog shows is checked on both list dialogs (EventListDialogsTest).
TEST_F(EditConditionsTest, DefaultEventShowsTheAndChoice) {
    // A default event has the type "AND", which is why the first radio must be the one set.
    EditConditions dialog(nullptr, Event(), nullptr);
    EXPECT_TRUE(dialog.etRadio->GetValue());
    EXPECT_FALSE(dialog.ouRadio->GetValue());
    EXPECT_EQ(dialog.etRadio->GetLabel().utf8_string(), "ET ( Toutes les conditions vraie )");
    EXPECT_EQ(dialog.ouRadio->GetLabel().utf8_string(), "OU ( Une seule condition vraie )");
}

TEST_F(EditConditionsTest, RadiosFollowAndSetTheType) {
    struct Case {
        const char* type;
        bool et;
    };
    // Only "OR" sets the second radio; an unknown type is shown like "AND". The stored type is
    // compared as well, so opening the dialog must not turn "Autre" into "AND".
    for (const Case& c : {Case{"AND", true}, Case{"OR", false}, Case{"Autre", true}}) {
        Event e;
        e.type = c.type;
        EditConditions dialog(nullptr, e, nullptr);
        EXPECT_EQ(dialog.etRadio->GetValue(), c.et) << c.type;
        EXPECT_EQ(dialog.ouRadio->GetValue(), !c.et) << c.type;
        EXPECT_EQ(dialog.event.type, c.type) << "the type stays until a radio is clicked";
    }
    EditConditions dialog(nullptr, Event(), nullptr);
    dialog.ouRadio->SetValue(true);
    // SetValue changes the button without sending an event, so the click's event is built and sent
    // by hand; as a command event it travels up from the radio to the dialog.
    wxCommandEvent ou(wxEVT_RADIOBUTTON, dialog.ouRadio->GetId());
    ou.SetEventObject(dialog.ouRadio);
    dialog.ouRadio->ProcessWindowEvent(ou);
    EXPECT_EQ(dialog.event.type, "OR");
    dialog.etRadio->SetValue(true);
    wxCommandEvent et(wxEVT_RADIOBUTTON, dialog.etRadio->GetId());
    et.SetEventObject(dialog.etRadio);
    dialog.etRadio->ProcessWindowEvent(et);
    EXPECT_EQ(dialog.event.type, "AND");
}

TEST_F(EditConditionsTest, SelectingARowWritesItsIndex) {
    EditConditions dialog(nullptr, FiveKeys(), nullptr);
    // Capture starts after the dialog is built, so that the compared output holds what the
    // selection printed and nothing printed during construction.
    testing::internal::CaptureStdout();
    SelectRow(dialog.conditionList, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\n ID : 2");
    EXPECT_EQ(dialog.selected, 2);
}

TEST_F(EditConditionsTest, AddGoesThroughTheChooserWithEveryObjectConcerned) {
    Scene scene;
    EditConditions dialog(nullptr, Event(), &scene);
    SelectRow(dialog.conditionList, 0);   // the placeholder

    wxTEST_DIALOG(Command(&dialog, dialog.idAdd), Handle<ChoixCondition>([](ChoixCondition* chooser) {
                      EXPECT_TRUE(chooser->conditionCode.empty());
                      chooser->conditionTree->SelectItem(ItemNamed(chooser->conditionTree, "Toujours"));
                      edtest::Click(chooser, "ID_BUTTON1");
                  }));
    EXPECT_EQ(dialog.event.conditionCodes, std::vector<std::string>{"Toujours"});
    // A new condition must add one entry to each of the four parallel lists, even when it takes no
    // parameter.
    EXPECT_EQ(dialog.event.conditionLocal.size(), 1u);
    EXPECT_EQ(dialog.event.conditionInverse.size(), 1u);
    EXPECT_EQ(dialog.event.conditionParameters.size(), 1u);
    EXPECT_EQ(Rows(dialog.conditionList), std::vector<std::string>{Sentence("Toujours", {}, true, false)});

    // A second one lands last and the chooser hears of the objects of every condition.
    dialog.event.conditionCodes[0] = "Collision";
    dialog.event.conditionParameters[0] = {"Héros", "Mur"};
    dialog.RefreshConditionsList();
    std::vector<std::string> offered;
    wxTEST_DIALOG(Command(&dialog, dialog.idAdd), Handle<ChoixCondition>([&](ChoixCondition* chooser) {
                      offered = chooser->objectsConcerned;
                      chooser->conditionTree->SelectItem(ItemNamed(chooser->conditionTree, "Toujours"));
                      edtest::Click(chooser, "ID_BUTTON1");
                  }));
    EXPECT_EQ(offered, (std::vector<std::string>{"Héros", "Mur"}));
    EXPECT_EQ(dialog.event.conditionCodes, (std::vector<std::string>{"Collision", "Toujours"}));

    // Cancelled: nothing changes.
    const Event before = dialog.event;
    wxTEST_DIALOG(Command(&dialog, dialog.idAdd),
                  Handle<ChoixCondition>([](ChoixCondition* chooser) { edtest::Click(chooser, "ID_BUTTON2"); }));
    EXPECT_EQ(dialog.event.conditionCodes, before.conditionCodes);
    EXPECT_EQ(dialog.conditionList->GetItemCount(), 2);
}

TEST_F(EditConditionsTest, EditPresetsTheChooserAndTakesItsAnswer) {
    Event e;
    AddCondition(e, "Collision", {"Héros", "Mur"});
    // Both flags differ from AddCondition's defaults, so the chooser can show them only if it was
    // preset from this condition.
    AddCondition(e, "KeyPressed", {"Space"}, false, true);
    Scene scene;
    EditConditions dialog(nullptr, e, &scene);

    // Nothing selected: nothing opens (an unexpected chooser would fail the test).
    Command(&dialog, dialog.idEdit);

    SelectRow(dialog.conditionList, 1);
    std::vector<std::string> offered;
    wxTEST_DIALOG(Command(&dialog, dialog.idEdit), Handle<ChoixCondition>([&](ChoixCondition* chooser) {
                      offered = chooser->objectsConcerned;
                      EXPECT_EQ(chooser->conditionCode, "KeyPressed");
                      EXPECT_EQ(chooser->paramEdits[0]->GetValue().utf8_string(), "Space");
                      EXPECT_FALSE(chooser->local);
                      EXPECT_TRUE(chooser->contraireCheck->GetValue());
                      // The answer changes both a text and a flag, so the checks below see each of
                      // them come back.
                      chooser->paramEdits[0]->SetValue(wxS("Return"));
                      chooser->contraireCheck->SetValue(false);
                      edtest::Click(chooser, "ID_BUTTON1");
                  }));
    // For the condition at index 1 the chooser is offered the objects of index 0, the one before
    // it.
    EXPECT_EQ(offered, (std::vector<std::string>{"Héros", "Mur"}));
    EXPECT_EQ(dialog.event.conditionParameters[1], std::vector<std::string>{"Return"});
    EXPECT_FALSE(dialog.event.conditionInverse[1]);
    // The scope is taken from the event because this test does not set it in the chooser, which
    // may have changed it.
    EXPECT_EQ(Rows(dialog.conditionList)[1], Sentence("KeyPressed", {"Return"}, dialog.event.conditionLocal[1], false));
    EXPECT_EQ(dialog.selected, 1) << "the edited condition stays selected";

    // The first condition: no earlier objects; a cancel changes nothing.
    SelectRow(dialog.conditionList, 0);
    const auto rows = Rows(dialog.conditionList);
    wxTEST_DIALOG(Command(&dialog, dialog.idEdit), Handle<ChoixCondition>([&](ChoixCondition* chooser) {
                      offered = chooser->objectsConcerned;
                      edtest::Click(chooser, "ID_BUTTON2");
                  }));
    // The variable still held Héros and Mur from the first edit, so an empty list proves that the
    // second callback ran and was offered nothing, not even the edited condition's own objects.
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(dialog.event.conditionParameters[0], (std::vector<std::string>{"Héros", "Mur"}));
    EXPECT_EQ(Rows(dialog.conditionList), rows);
}

TEST_F(EditConditionsTest, BuiltInDialoguesTestsPass) {
    const std::vector<std::string> run = RunBuiltInDialoguesTests();
    const int found = static_cast<int>(run.size());
    bool conditionsFound = false;
    bool actionsFound = false;
    for (const std::string& type : run) {
        // The class name is searched for inside the string, so any decoration a compiler puts
        // around type names does not matter.
        conditionsFound |= type.find("EditConditionsDialoguesTest") != std::string::npos;
        actionsFound |= type.find("EditActionsDialoguesTest") != std::string::npos;
    }
    // A lower bound, so that further registered dialog tests do not break this one.
    EXPECT_GE(found, 3) << "the choosers' and both list dialogs' tests";
    EXPECT_TRUE(conditionsFound);
    EXPECT_TRUE(actionsFound);
    // A built-in test that ran but logged a message would fail here.
    EXPECT_TRUE(guikit::Logged().empty());
}

}  // namespace
