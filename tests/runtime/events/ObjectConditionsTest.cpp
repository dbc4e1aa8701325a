/*
 * Checks how operator texts are read and compared, then how conditions on one object property use
 * them to filter the picked list. A condition takes its candidates by name, from the whole scene
 * when global or from s.picked when local, tests each one and rewrites the list. The inverse flag
 * keeps the failing candidates instead of the passing ones. The result is true only if some
 * candidate was kept, so having no candidate is false even when inverted. Several tests run many
 * rows on one scene and therefore set or clear s.picked before each call.
 */
#include "EventsTestKit.h"

#include "runtime/events/Comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>

using events_kit::EventsScene;
using events_kit::Params;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Comparison, SixOperatorTextsAndNothingElse) {
    struct Case { const char* text; double left; double right; bool holds; };
    static const Case kCases[] = {
        {"=", 1, 1, true},     {"=", 1, 2, false},     {"<", 1, 2, true},       {"<", 2, 2, false},
        {">", 3, 2, true},     {">", 2, 2, false},     {"<=", 2, 2, true},      {"<=", 3, 2, false},
        {">=", 2, 2, true},    {">=", 1, 2, false},    {"!=", 1, 2, true},      {"!=", 2, 2, false},
        {"!=", kNaN, 1, true},  // only "!=" holds with a not-a-number
        {"=", kNaN, kNaN, false}, {"<", kNaN, 1, false}, {">=", 1, kNaN, false},
        {"==", 1, 1, false},    // no such operator: never holds
        {" =", 1, 1, false},   {"=<", 1, 1, false},    {"", 1, 1, false},       {"<>", 1, 2, false},
    };
    for (const Case& c : kCases) {
        // The text must match exactly, with no trimming: " =" and "=<" are false for 1 and 1,
        // where "=" and "<=" would hold.
        EXPECT_EQ(Compare(c.left, ParseComparison(c.text), c.right), c.holds)
            << '"' << c.text << "\" " << c.left << ' ' << c.right;
    }
}

// The editor offers the texts of kComparisons: each reads back as its own operator, and together
// they are every operator.
TEST(Comparison, OfferedTextsReadBackAsTheirOperators) {
    // A set drops duplicates, so the size check below also fails if two operators share one text.
    std::set<std::string> texts;
    for (Comparison comparison : kComparisons) {
        EXPECT_EQ(ParseComparison(ComparisonText(comparison)), comparison) << ComparisonText(comparison);
        texts.insert(ComparisonText(comparison));
    }
    // The numeric value of None serves as the number of real operators. A new operator therefore
    // has to come before None in the enumeration and be added to kComparisons as well.
    EXPECT_EQ(texts.size(), static_cast<size_t>(Comparison::None));
    EXPECT_EQ(ParseComparison(ComparisonText(Comparison::None)), Comparison::None);
}

// Objects A(x 50), B, A(x 150), A(x 100), C; the condition is "A's x < 100" unless told otherwise.
class ObjectPattern : public ::testing::Test {
protected:
    // The order of these calls fixes the indices used in the tables: A is 0, 2 and 3, B is 1 and C
    // is 4. Against "< 100" only index 0 passes; index 3, at exactly 100, fails and so tests the
    // boundary.
    void SetUp() override {
        s.AddObject("A", 50);
        s.AddObject("B", 0);
        s.AddObject("A", 150);
        s.AddObject("A", 100);
        s.AddObject("C", 0);
    }
    // Google Test builds a new fixture for each TEST_F, so this scene is shared by the rows of one
    // test but not between tests.
    EventsScene s;
};

TEST_F(ObjectPattern, CandidatesListsAndInverseFlag) {
    struct Case {
        const char* what;
        bool local;
        bool inverse;
        PickedList before;
        const char* name;
        const char* op;
        // A plain global condition appends without removing duplicates, so {0, 1} becomes {0, 1,
        // 0}. Inverted, it discards the former list and starts from the other names of the scene,
        // which is why the name "Z" leaves all five indices although the result is false. Local
        // forms keep the picked order: {3, 1, 0, 2} inverted gives 1 first, then the failing 3 and
        // 2.
        PickedList after;
        bool result;
    };
    const Case kCases[] = {
        {"local, nothing picked", true, false, {}, "A", "<", {}, false},
        {"local inverted, nothing picked", true, true, {}, "A", "<", {}, false},
        {"local, no picked entry of the name", true, true, {1, 4}, "A", "<", {1, 4}, false},
        {"global, no object of the name", false, false, {1}, "Z", "<", {1}, false},
        {"global inverted, no object of the name", false, true, {1}, "Z", "<", {0, 1, 2, 3, 4}, false},
        {"global keeps the picked list and appends passing ones", false, false, {0, 1}, "A", "<", {0, 1, 0}, true},
        {"global inverted: other names in scene order, then failing", false, true, {0, 1}, "A", "<", {1, 4, 2, 3}, true},
        {"local: other names, then passing", true, false, {3, 1, 0, 2}, "A", "<", {1, 0}, true},
        {"local inverted: other names, then failing", true, true, {3, 1, 0, 2}, "A", "<", {1, 3, 2}, true},
        {"local: a repeated entry is a candidate twice", true, false, {0, 0, 1}, "A", "<", {1, 0, 0}, true},
        {"local, all failing", true, false, {2, 3}, "A", "<", {}, false},
        {"unknown operator fails every candidate", false, false, {1}, "A", "==", {1}, false},
        {"unknown operator inverted", false, true, {}, "A", " =", {1, 4, 0, 2, 3}, true},
        {"empty operator, local inverted", true, true, {0, 2}, "A", "", {0, 2}, true},
    };
    for (const Case& c : kCases) {
        // The condition rewrites the list but leaves the objects alone, so resetting the list is
        // enough between rows.
        s.picked = c.before;
        EXPECT_EQ(s.Condition("PosX", {c.name, "100", c.op}, c.local, c.inverse), c.result) << c.what;
        EXPECT_EQ(s.picked, c.after) << c.what;
    }
}

// The value is drawn once per candidate, and not at all when there is no candidate or the operator
// text matches nothing.
TEST_F(ObjectPattern, ValueIsEvaluatedOncePerCandidate) {
    struct Case { bool local; PickedList before; const char* op; int draws; };
    const Case kCases[] = {
        {false, {}, "<", 3},
        {true, {0, 2}, ">", 2},
        {true, {1}, "<", 0},
        {false, {}, "=<", 0},
    };
    for (const Case& c : kCases) {
        s.picked = c.before;
        // The copy is taken again for each row because the scene's generator moves on with every
        // draw. Advancing it by the expected number of draws must give the same state as the
        // condition did.
        std::mt19937 expected = s.scene.random;
        // The range has to be the one random[1000] uses, 0 to 1000, since the range affects how
        // many generator steps a draw consumes.
        std::uniform_int_distribution<int> draw(0, 1000);
        for (int i = 0; i < c.draws; ++i) draw(expected);
        s.Condition("PosX", {"A", "VAL(random[1000])", c.op}, c.local);
        EXPECT_TRUE(s.scene.random == expected) << c.draws << " draws expected";
    }
}

TEST_F(ObjectPattern, LocalValueReadsThePickedObjects) {
    // OBJ(A[x]) is the first picked A (x 100) when local, the first live A (x 50) when global.
    s.picked = {3, 2};
    EXPECT_TRUE(s.Condition("PosX", {"A", "OBJ(A[x])", "="}, true));
    // Both candidates are compared with 100: index 3 equals it and stays, index 2 at x 150 is
    // dropped.
    EXPECT_EQ(s.picked, (PickedList{3}));
    s.picked = {};
    EXPECT_TRUE(s.Condition("PosX", {"A", "OBJ(A[x])", "="}));
    EXPECT_EQ(s.picked, (PickedList{0}));
}

TEST(ObjectConditions, EachMemberReadsItsProperty) {
    EventsScene s;
    // This reference points into the object vector, so no object may be added while it is in use.
    // The properties get different values, so that a condition reading the wrong one fails.
    Object& a = s.scene.objects[s.AddObject("A", 50, 7)];
    a.direction = -3;
    a.currentImage = 2;
    a.animation = 1;
    a.plane = 5;
    a.opacity = 128;
    struct Case { const char* code; const char* value; const char* op; bool result; };
    // Values are not rounded: 50 > 49.5 holds. The text "1+" cannot be evaluated and acts as a
    // huge number, so y 7 is below it.
    static const Case kCases[] = {
        {"Direction", "-3", "=", true}, {"Direction", "0", "<", true},  {"Sprite", "2", "=", true},
        {"Sprite", "2", "!=", false},   {"Animation", "1", ">=", true}, {"Animation", "1", ">", false},
        {"Plan", "5", "<=", true},      {"Plan", "4", "<=", false},     {"PosX", "50", "=", true},
        {"PosX", "49.5", ">", true},    {"PosY", "7", "=", true},       {"PosY", "1+", "<", true},   // error value
        {"Opacity", "128", "=", true},  {"Opacity", "127", "<", false},
    };
    for (const Case& c : kCases) {
        s.picked.clear();
        EXPECT_EQ(s.Condition(c.code, {"A", c.value, c.op}), c.result) << c.code << ' ' << c.op << ' ' << c.value;
    }
}

TEST(ObjectConditions, VisibleAndInvisible) {
    EventsScene s;
    s.AddObject("A");
    s.AddObject("B");
    s.AddObject("A");
    s.scene.objects[2].hidden = true;

    s.picked = {1};
    EXPECT_TRUE(s.Condition("Visible", {"A"}));
    EXPECT_EQ(s.picked, (PickedList{1, 0}));

    // Inverted "Visible" and plain "Invisible" pick the same candidates; globally, the first keeps
    // the other names of the whole scene, the second the former picked list.
    s.picked = {0};
    EXPECT_TRUE(s.Condition("Visible", {"A"}, false, true));
    EXPECT_EQ(s.picked, (PickedList{1, 2}));
    s.picked = {0};
    EXPECT_TRUE(s.Condition("Invisible", {"A"}));
    EXPECT_EQ(s.picked, (PickedList{0, 2}));

    // Index 0 is visible, so "Invisible" drops it and returns false, yet the entry of the other
    // name stays picked.
    s.picked = {0, 1};
    EXPECT_FALSE(s.Condition("Invisible", {"A"}, true));
    EXPECT_EQ(s.picked, (PickedList{1}));
}

TEST(ObjectConditions, ShortParameterListsAreFalseAndLeaveThePickedList) {
    EventsScene s;
    s.AddObject("A");
    s.picked = {0};
    for (const char* code : {"PosX", "Direction", "Visible", "Opacity"}) {
        // The inverse flag is set to show that a missing parameter is not a failed test to be
        // turned into true: the call returns false before the list is rebuilt.
        EXPECT_FALSE(s.Condition(code, {}, false, true)) << code;
        EXPECT_EQ(s.picked, (PickedList{0})) << code;
    }
}

}  // namespace
