/*
 * Checks the variables of the scene and of single objects: how actions create and change them, and
 * how conditions compare them or ask whether they are defined. Names and values are kept in two
 * parallel lists, and a variable that does not exist reads as 0 in a comparison. The tests run
 * actions and conditions through the kit's EventsScene, then read the lists, the picked objects
 * and the error report. Values pass through the expression evaluator and are stored as floats,
 * which is why rounding, infinity and values that do not parse have tests of their own.
 */
#include "EventsTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using events_kit::EventsScene;
using events_kit::Params;

namespace {

// Gives a number no test stores when the variable does not exist, so that a variable created with
// 0 can be told from one never created.
float SceneVariable(const EventsScene& s, const std::string& name) {
    const int index = s.scene.variables.FindVariable(name);
    return index < 0 ? -12345.f : s.scene.variables.values[index];
}

TEST(SceneVariables, ModifyCreatesWithZeroAndAccumulates) {
    EventsScene s;
    // The first round creates the variable at 0 and adds 1, the next two find it again: 1, 2, 3.
    for (float expected : {1.f, 2.f, 3.f}) {
        s.Action("ModVarScene", {"score", "1", "+"});
        EXPECT_EQ(SceneVariable(s, "score"), expected);
    }
    s.Action("ModVarScene", {"other", "VAL(random[5])", "x"});   // created, not evaluated
    // "x" is no known operator, so the variable exists but keeps its starting 0.
    EXPECT_EQ(SceneVariable(s, "other"), 0);
    EXPECT_EQ(s.scene.variables.names, (std::vector<std::string>{"score", "other"}));
}

TEST(SceneVariables, DivisionByZeroAndNotANumber) {
    EventsScene s;
    s.Action("ModVarScene", {"a", "5", "="});
    s.Action("ModVarScene", {"a", "0", "/"});
    EXPECT_EQ(SceneVariable(s, "a"), INFINITY);
    // The variable starts at 0, and 0 divided by 0 is not a number. Such a value is equal to
    // nothing and neither below nor above anything, so only "!=" holds.
    s.Action("ModVarScene", {"b", "0", "/"});
    EXPECT_TRUE(std::isnan(SceneVariable(s, "b")));
    for (const char* op : {"=", "<", ">", "<=", ">="}) EXPECT_FALSE(s.Condition("VarScene", {"b", "0", op})) << op;
    EXPECT_TRUE(s.Condition("VarScene", {"b", "0", "!="}));
}

// A value that does not parse is not stored: the variable keeps its value and one entry names the
// event.
TEST(SceneVariables, ErrorValueLeavesTheVariable) {
    EventsScene s;
    s.Action("ModVarScene", {"a", "5", "="});
    s.Action("ModVarScene", {"a", "2*", "="});
    s.Action("ModVarScene", {"a", "2*", "+"});
    s.Action("ModVarScene", {"fresh", "2*", "="});
    EXPECT_EQ(SceneVariable(s, "a"), 5);
    // The variable is created before its value is found not to parse, so it exists and reads 0.
    EXPECT_EQ(SceneVariable(s, "fresh"), 0);
    ASSERT_EQ(s.scene.data.errorReport.messages.size(), 1u);
    // Three actions fail with the same message, and the one entry kept names the first of them,
    // the second call, which is event 1.
    EXPECT_EQ(s.scene.data.errorReport.events[0], 1);
    EXPECT_EQ(s.scene.data.errorReport.levels[0], 1);
}

TEST(SceneVariables, ComparisonsOfAMissingVariableReadZero) {
    struct Case { const char* value; const char* op; bool result; };
    static const Case kCases[] = {
        {"0", "=", true}, {"1", "<", true}, {"0", ">", false}, {"0", "==", false},
    };
    // The missing variable counts as 0, so 0 < 1 holds and 0 > 0 does not. "==" is not an
    // operator: the condition is false, and true once inverted.
    for (const Case& c : kCases) {
        EventsScene s;
        EXPECT_EQ(s.Condition("VarScene", {"missing", c.value, c.op}), c.result) << c.op << c.value;
        EXPECT_EQ(s.Condition("VarScene", {"missing", c.value, c.op}, false, true), !c.result) << c.op << c.value;
    }
}

// Variables are floats: the value compared is rounded to a float too, so 0.1 equals what was stored.
TEST(SceneVariables, ComparedAtTheStoredPrecision) {
    EventsScene s;
    s.Action("ModVarScene", {"v", "0.1", "="});
    EXPECT_TRUE(s.Condition("VarScene", {"v", "0.1", "="}));
    EXPECT_FALSE(s.Condition("VarScene", {"v", "0.1", "!="}));
    EXPECT_TRUE(s.Condition("VarScene", {"v", "0.1", "<="}));
    // Floats near 0.1 lie about 0.0000000075 apart, so this value rounds to another float, some
    // thirteen steps away.
    EXPECT_FALSE(s.Condition("VarScene", {"v", "0.1000001", "="}));
    s.Action("ModVarScene", {"v", "1/3", "="});
    EXPECT_TRUE(s.Condition("VarScene", {"v", "1/3", "="}));
}

// Inverted, "VarSceneDef" asks whether the variable is not defined.
TEST(SceneVariables, DefinedOrNot) {
    struct Case { std::vector<std::string> variables; bool defined; };
    const Case kCases[] = {
        {{}, false}, {{"a"}, true}, {{"b", "a"}, true}, {{"b"}, false},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        for (const std::string& name : c.variables) s.Action("ModVarScene", {name, "1", "="});
        // The condition concerns no object, so it must leave the picked list as it is, even with
        // indices that match nothing in this scene.
        s.picked = {4, 2};
        EXPECT_EQ(s.Condition("VarSceneDef", {"", "a"}), c.defined) << c.variables.size();
        EXPECT_EQ(s.Condition("VarSceneDef", {"", "a"}, false, true), !c.defined) << c.variables.size();
        EXPECT_EQ(s.picked, (PickedList{4, 2}));
    }
}

TEST(ObjectVariables, ModifyEveryTarget) {
    EventsScene s;
    s.AddObject("A");
    s.AddObject("B");
    s.AddObject("A");
    // A copy of the scene's generator, taken before the action runs, gives the same draws in
    // advance. The value is drawn anew for each target in object order; a single draw shared by
    // both would fail on the second A.
    std::mt19937 expected = s.scene.random;
    std::uniform_int_distribution<int> draw(0, 1000);
    const float first = static_cast<float>(draw(expected));
    const float second = static_cast<float>(draw(expected));
    s.Action("ModVarObjet", {"A", "r", "VAL(random[1000])", "+"});
    EXPECT_EQ(s.scene.objects[0].variables.values, (std::vector<float>{first}));
    EXPECT_EQ(s.scene.objects[2].variables.values, (std::vector<float>{second}));
    EXPECT_TRUE(s.scene.objects[1].variables.names.empty());

    // A target that stands twice in the picked list is modified twice.
    s.picked = {2, 2};
    s.Action("ModVarObjet", {"A", "n", "1", "+"}, true);
    // Object 2 already has "r", so "n" is its second variable; two additions of 1 to a fresh 0
    // give 2.
    EXPECT_EQ(s.scene.objects[2].variables.values[1], 2);
    EXPECT_TRUE(s.scene.objects[0].variables.FindVariable("n") < 0);

    // No object of the name: no variable anywhere.
    s.Action("ModVarObjet", {"Z", "z", "1", "="});
    for (const Object& object : s.scene.objects) EXPECT_LT(object.variables.FindVariable("z"), 0);

    // A value that does not parse is not stored, and reported once.
    s.Action("ModVarObjet", {"A", "r", "1+", "="});
    EXPECT_EQ(s.scene.objects[0].variables.values[0], first);
    // Two objects are targets and the value fails for both, yet the report has one entry.
    EXPECT_EQ(s.scene.data.errorReport.messages.size(), 1u);
}

TEST(ObjectVariables, CompareAndDefined) {
    EventsScene s;
    s.AddObject("A");   // 0: no variable
    s.AddObject("A");   // 1: v = 0.1
    s.AddObject("B");   // 2
    s.AddObject("A");   // 3: other only
    // Set directly, without an action, so names and values must be given the same length here.
    s.scene.objects[1].variables.names = {"v"};
    s.scene.objects[1].variables.values = {0.1f};
    s.scene.objects[3].variables.names = {"other"};
    s.scene.objects[3].variables.values = {4};

    // All rows are global with an empty picked list to start from. Not inverted, the list ends up
    // with the A objects that pass. Inverted, it starts with the objects of other names, here 2,
    // followed by the A objects that fail the test: for v = 0 that is {2, 1}, since only object 1
    // holds another value.
    struct Case { const char* code; Params parameters; bool inverse; PickedList after; bool result; };
    const Case kCases[] = {
        {"VarObjet", {"A", "v", "0", "="}, false, {0, 3}, true},     // a missing variable reads 0
        {"VarObjet", {"A", "v", "0.1", "="}, false, {1}, true},      // at the stored precision
        {"VarObjet", {"A", "v", "0", "="}, true, {2, 1}, true},
        {"VarObjet", {"A", "v", "0", "=="}, false, {}, false},
        {"VarObjetDef", {"A", "v"}, false, {1}, true},
        {"VarObjetDef", {"A", "v"}, true, {2, 0, 3}, true},          // inverted: the ones without it
        {"VarObjetDef", {"A", "w"}, false, {}, false},
        {"VarObjetDef", {"A", "w"}, true, {2, 0, 1, 3}, true},
    };
    for (const Case& c : kCases) {
        s.picked.clear();
        // The remainder keeps the index inside the shorter lists: with four parameters it shows
        // the third, with two the first.
        EXPECT_EQ(s.Condition(c.code, c.parameters, false, c.inverse), c.result) << c.code << ' ' << c.parameters[2 % c.parameters.size()];
        EXPECT_EQ(s.picked, c.after) << c.code << (c.inverse ? " inverted" : "");
    }
}

// Objects without any variable: not inverted the condition is false; inverted it is true and keeps
// them, since none of them has the variable.
TEST(ObjectVariables, DefinedOnObjectsWithoutVariables) {
    EventsScene s;
    s.AddObject("A");
    s.AddObject("A");
    s.picked = {0, 1};
    // A local condition tests only the picked objects, and with none passing it leaves the list
    // empty, so the list is set again before the inverted run.
    EXPECT_FALSE(s.Condition("VarObjetDef", {"A", "v"}, true, false));
    EXPECT_TRUE(s.picked.empty());
    s.picked = {0, 1};
    EXPECT_TRUE(s.Condition("VarObjetDef", {"A", "v"}, true, true));
    EXPECT_EQ(s.picked, (PickedList{0, 1}));
}

}  // namespace
