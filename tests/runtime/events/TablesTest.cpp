/*
 * Checks that the routine tables, the registry filled from them and the catalogue's reference data
 * agree on the codes, and that the routines bear short or odd parameters. TableCodes collects the
 * codes from the tables and CatalogueCodes reads them from the XML file. One test compares each
 * code's calling form in the registry with the expected one, the next compares the two sets of
 * codes in both directions, and the last runs every code of the tables with many parameter lists.
 */
#include "EventsTestKit.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/events/EventRoutinesInstall.h"
#include "runtime/events/RoutineTables.h"

#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <iterator>
#include <set>
#include <string>

namespace {

std::set<std::string> TableCodes(bool conditions) {
    std::set<std::string> codes;
    // Generic because the tables need not share a type; an entry only has to offer a code. A set
    // would swallow a repeated code silently, so the result of insert is checked.
    auto add = [&codes](const auto& table) {
        for (const auto& entry : table) EXPECT_TRUE(codes.insert(entry.code).second) << entry.code << " stands twice";
    };
    if (conditions) {
        add(kObjectConditions);
        add(kMotionConditions);
        add(kVariableConditions);
        add(kInputConditions);
    } else {
        add(kObjectPropertyActions);
        add(kMovementActions);
        add(kCreationActions);
        add(kVariableActions);
        add(kSoundActions);
        add(kMouseTextSceneActions);
    }
    return codes;
}

// The codes of the catalogue's reference data: the children of <Conditions> or <Actions>.
std::set<std::string> CatalogueCodes(const char* section) {
    tinyxml2::XMLDocument document;
    const std::string path = std::string(ORVELLA_STAGE_DIR) + "/reference.dat";
    EXPECT_EQ(document.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << path;
    std::set<std::string> codes;
    const tinyxml2::XMLElement* list = document.FirstChildElement(section);
    // A missing section gives an empty set. The caller asserts that neither set is empty, as loops
    // over nothing would pass without checking anything.
    if (list == nullptr) return codes;
    for (const tinyxml2::XMLElement* e = list->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        codes.insert(e->Name());
    }
    return codes;
}

TEST(RoutineTables, OneRoutinePerCodeWithItsCallingForm) {
    RoutineRegistry registry;
    InstallEventRoutines(registry);
    const std::set<std::string> conditions = TableCodes(true);
    const std::set<std::string> actions = TableCodes(false);
    // Adding or removing a routine means changing these totals.
    EXPECT_EQ(conditions.size(), 26u);
    EXPECT_EQ(actions.size(), 39u);

    for (const std::string& code : conditions) {
        const ConditionEntry entry = registry.FindCondition(code);
        // The form says which extra arguments a routine is called with, so a wrong one here would
        // mean a call through the wrong entry.
        const ConditionForm expected = (code == "KeyPressed" || code == "SourisBouton") ? ConditionForm::WithInput
                                       : (code == "CameraX" || code == "CameraY")       ? ConditionForm::WithView
                                                                                        : ConditionForm::Plain;
        EXPECT_EQ(entry.form, expected) << code;
    }
    struct Form { const char* code; ActionForm form; };
    // Actions that are not listed must be plain, so a new action with another form has to be added
    // here.
    static const Form kSpecial[] = {
        {"FixCamera", ActionForm::WithView},          {"PlaySound", ActionForm::WithCompensation},
        {"CentreSouris", ActionForm::OnWindowAndScene}, {"CentreSourisX", ActionForm::OnWindowAndScene},
        {"CentreSourisY", ActionForm::OnWindowAndScene}, {"CacheSouris", ActionForm::OnWindow},
        {"MontreSouris", ActionForm::OnWindow},       {"Scene", ActionForm::SceneChange},
    };
    for (const std::string& code : actions) {
        ActionForm expected = ActionForm::Plain;
        for (const Form& special : kSpecial) {
            if (code == special.code) expected = special.form;
        }
        EXPECT_EQ(registry.FindAction(code).form, expected) << code;
    }
}

// Every code the catalogue offers has a routine (the interpreter's own three aside), and every
// routine but "Plan" has a catalogue entry.
TEST(RoutineTables, MatchTheCatalogue) {
    std::set<std::string> conditions = CatalogueCodes("Conditions");
    std::set<std::string> actions = CatalogueCodes("Actions");
    ASSERT_FALSE(conditions.empty());
    ASSERT_FALSE(actions.empty());
    // Erased on the catalogue's side alone: if a table gained one of these codes, the loops from
    // routine to catalogue would fail on it.
    conditions.erase("Toujours");
    conditions.erase("DepartScene");
    actions.erase("Quit");
    const std::set<std::string> conditionRoutines = TableCodes(true);
    const std::set<std::string> actionRoutines = TableCodes(false);
    for (const std::string& code : conditions) EXPECT_EQ(conditionRoutines.count(code), 1u) << code;
    for (const std::string& code : actions) EXPECT_EQ(actionRoutines.count(code), 1u) << code;
    for (const std::string& code : actionRoutines) EXPECT_EQ(actions.count(code), 1u) << code;
    for (const std::string& code : conditionRoutines) {
        // "Plan" is runtime-only on purpose: the catalogue does not offer it, and saved games that
        // use it still run.
        if (code != "Plan") {
            EXPECT_EQ(conditions.count(code), 1u) << code;
        }
    }
}

// Short parameter lists, indices that name nothing and odd texts: every routine must come through
// without reading past a list (the sanitizer build checks it).
TEST(RoutineTables, EveryRoutineSurvivesShortOrOddParameters) {
    events_kit::EventsScene s;
    s.AddModel("A");
    s.AddObject("A", 1, 2);
    s.AddObject("B", 3, 4);
    // Restored before each run, since actions can change the scene's objects and a later run must
    // not depend on an earlier one.
    const ObjectList objects = s.scene.objects;
    const std::vector<std::string> odd = {"A", "B", "", "OBJ(A[x]", "VAL(random[-3])", "1+", "=", "-1"};
    for (bool conditions : {true, false}) {
        for (const std::string& code : TableCodes(conditions)) {
            // Six lengths times eight starting points give 48 lists for each code. Length 3 from
            // start 6, for instance, wraps around to "=", "-1", "A".
            for (std::size_t count = 0; count <= 5; ++count) {
                for (std::size_t shift = 0; shift < odd.size(); ++shift) {
                    std::vector<std::string> parameters;
                    for (std::size_t i = 0; i < count; ++i) parameters.push_back(odd[(i + shift) % odd.size()]);
                    s.scene.objects = objects;
                    // Out of order and with a repeat, as a picked list may be.
                    s.picked = {1, 0, 1};
                    if (conditions) {
                        // The two remainders bring up all four pairs of local and inverse within
                        // the eight shifts: 0 sets both, 1 neither, 2 only local, 3 only inverse.
                        s.Condition(code, parameters, shift % 2 == 0, shift % 3 == 0);
                    } else {
                        s.Action(code, parameters, shift % 2 == 0);
                    }
                    // A negative index becomes a huge number in the cast, so this one comparison
                    // catches it too.
                    for (int index : s.picked) ASSERT_LT(static_cast<std::size_t>(index), s.scene.objects.size()) << code;
                }
            }
        }
    }
    // Indices that name no event or no position.
    s.picked = {0};
    RoutineRegistry& registry = s.registry;
    for (const std::string& code : TableCodes(true)) {
        const ConditionEntry entry = registry.FindCondition(code);
        for (int event : {-1, 0, 100000}) {
            // Entries of other forms need an input or a view and are not called here. A plain
            // condition must answer false when its position, 7, or its event does not exist.
            if (entry.form == ConditionForm::Plain) {
                EXPECT_FALSE(entry.plain(s.scene, s.picked, event, 7)) << code;
            }
        }
    }
    for (const std::string& code : TableCodes(false)) {
        const ActionEntry entry = registry.FindAction(code);
        if (entry.form == ActionForm::Plain) entry.plain(s.scene, s.picked, 100000, 0);
    }
    // None of the calls with bad indices may have touched the picked list.
    EXPECT_EQ(s.picked, (PickedList{0}));
}

}  // namespace
