#include "EventsTestKit.h"

#include "runtime/ObjectRuntime.h"
#include "runtime/events/Modification.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <set>
#include <string>

using events_kit::EventsScene;
using events_kit::Params;

namespace {

TEST(ObjectPropertyActions, ValueIsEvaluatedAgainForEachTarget) {
    EventsScene s;
    s.AddObject("A", 0);
    s.AddObject("A", 100);
    s.picked = {0, 1};
    // The second target sees the first one moved.
    s.Action("MettreX", {"A", "OBJ(A[x])+10", "="}, true);
    EXPECT_EQ(s.Xs(), (std::vector<float>{10, 20}));

    // A random value draws for each object.
    std::mt19937 expected = s.scene.random;
    std::uniform_int_distribution<int> draw(0, 1000000);
    const float first = static_cast<float>(draw(expected));
    const float second = static_cast<float>(draw(expected));
    s.Action("MettreX", {"A", "VAL(random[1000000])", "="});
    EXPECT_EQ(s.Xs(), (std::vector<float>{first, second}));
}

TEST(ObjectPropertyActions, ModificationOperatorsAndNumbers) {
    struct Case { const char* code; float before; const char* value; const char* op; float after; };
    static const Case kCases[] = {
        {"MettreY", 3, "5", "-", -2},          // old minus value
        {"MettreX", 4, "0", "/", INFINITY},    // no guard against division by 0
        {"MettreX", 4, "2", "*", 8},
        {"MettreX", 4, "1.5", "+", 5.5f},
        {"MettreX", 4, "0.1", "=", 0.1f},
        {"MettreX", 4, "3", "", 4},            // operator texts that are none of the five
        {"MettreX", 4, "3", "plus", 4},
        {"MettreX", 4, "3", " =", 4},
        {"MettreX", 4, "3", "+=", 4},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        s.AddObject("A", c.before, c.before);
        s.Action(c.code, {"A", c.value, c.op});
        const Object& a = s.scene.objects[0];
        EXPECT_EQ(c.code[6] == 'X' ? a.x : a.y, c.after) << c.code << ' ' << c.op << ' ' << c.value;
    }
}

// The editor offers the texts of kModifications: each reads back as its own operator, and together
// they are every operator.
TEST(ObjectPropertyActions, OfferedModificationTextsReadBackAsTheirOperators) {
    std::set<std::string> texts;
    for (Modification modification : kModifications) {
        EXPECT_EQ(ParseModification(ModificationText(modification)), modification) << ModificationText(modification);
        texts.insert(ModificationText(modification));
    }
    EXPECT_EQ(texts.size(), static_cast<size_t>(Modification::None));
    EXPECT_EQ(ParseModification(ModificationText(Modification::None)), Modification::None);
}

TEST(ObjectPropertyActions, PlaneIsTruncatedAndOutOfRangeBecomesIntMin) {
    struct Case { int before; const char* value; const char* op; int after; };
    static const Case kCases[] = {
        {5, "2", "/", 2}, {-5, "2", "/", -2}, {5, "0", "/", INT_MIN}, {1, "2147483647", "+", INT_MIN},
        {0, "-2.9", "=", -2}, {7, "3", "x", 7},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        s.AddObject("A");
        s.scene.objects[0].plane = c.before;
        s.Action("ChangePlan", {"A", c.value, c.op});
        EXPECT_EQ(s.scene.objects[0].plane, c.after) << c.before << ' ' << c.op << ' ' << c.value;
    }
}

// Opacity works in 64-bit integers: no overflow, no crash on a division by 0 or INT_MIN / -1, and
// the result always lands in 0 to 255.
TEST(ObjectPropertyActions, OpacityIsComputedSafelyAndClamped) {
    struct Case { int before; const char* value; const char* op; int after; };
    static const Case kCases[] = {
        {200, "100", "+", 255},
        {200, "300", "-", 0},
        {200, "1+", "=", 0},             // the error value truncates to INT_MIN
        {100, "2.9", "*", 200},          // truncated before the product
        {100, "0", "/", 100},            // a division by 0 leaves the opacity
        {100, "0.5", "/", 100},          // so does a value that truncates to 0
        {200, "-1", "/", 0},
        {INT_MIN, "-1", "/", 255},       // an opacity set outside the actions
        {255, "2147483647", "*", 255},   // no 32-bit overflow
        {100, "3", "/", 33},
        {300, "5", "x", 255},            // no operator matched: still clamped
        {-4, "5", "", 0},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        s.AddObject("A");
        s.scene.objects[0].opacity = c.before;
        s.Action("Opacity", {"A", c.value, c.op});
        EXPECT_EQ(s.scene.objects[0].opacity, c.after) << c.before << ' ' << c.op << ' ' << c.value;
    }
}

// A value that does not parse is not stored as a position or a plane (the object would vanish to
// 1.8e308 for good): the target stays and one error entry names the event.
TEST(ObjectPropertyActions, ErrorValueLeavesTheTargetAndIsReportedOnce) {
    struct Case { const char* code; const char* op; };
    static const Case kCases[] = {{"MettreX", "="}, {"MettreY", "+"}, {"ChangePlan", "="}};
    for (const Case& c : kCases) {
        EventsScene s;
        s.AddObject("A", 3, 4);
        s.scene.objects[0].plane = 2;
        s.Action(c.code, {"A", "1+", c.op});
        s.Action(c.code, {"A", "1+", c.op});
        const Object& a = s.scene.objects[0];
        EXPECT_EQ(a.x, 3) << c.code;
        EXPECT_EQ(a.y, 4) << c.code;
        EXPECT_EQ(a.plane, 2) << c.code;
        const ErrorReport& report = s.scene.data.errorReport;
        ASSERT_EQ(report.messages.size(), 1u) << c.code;
        EXPECT_NE(report.messages[0].find("\"1+\""), std::string::npos);
        EXPECT_EQ(report.events[0], 0);
        EXPECT_EQ(report.levels[0], 1);
        EXPECT_EQ(report.objects[0], "A");
    }
}

TEST(ObjectPropertyActions, SettersRefuseNumbersThatNameNothing) {
    EventsScene s;
    Object object = kit::MakeObject("A", {kit::Picture(4, 4), kit::Picture(4, 4)});
    object.errorReport = &s.scene.data.errorReport;
    object.currentImage = 1;
    s.scene.objects.push_back(object);

    s.Action("ChangeSprite", {"A", "1", "+"});
    EXPECT_EQ(s.scene.objects[0].currentImage, 1);
    EXPECT_EQ(s.scene.data.errorReport.messages.size(), 1u);
    s.Action("ChangeSprite", {"A", "1", "-"});
    EXPECT_EQ(s.scene.objects[0].currentImage, 0);
    s.Action("ChangeAnimation", {"A", "1", "="});
    EXPECT_EQ(s.scene.objects[0].animation, 0);
    s.Action("ChangeDirection", {"A", "1+", "="});
    EXPECT_EQ(s.scene.objects[0].direction, 0);
    EXPECT_EQ(s.scene.data.errorReport.messages.size(), 3u);
}

TEST(ObjectPropertyActions, HideAndShowTargets) {
    EventsScene s;
    s.AddObject("A");
    s.AddObject("B");
    s.AddObject("A");
    s.picked = {1};
    s.Action("Cache", {"A"}, true);   // no picked A: nothing hidden
    EXPECT_FALSE(s.scene.objects[0].hidden);
    s.Action("Cache", {"A"});
    EXPECT_TRUE(s.scene.objects[0].hidden && s.scene.objects[2].hidden && !s.scene.objects[1].hidden);
    s.picked = {2};
    s.Action("Montre", {"A"}, true);
    EXPECT_TRUE(s.scene.objects[0].hidden && !s.scene.objects[2].hidden);
}

TEST(ObjectPropertyActions, TurnTowardsAnObject) {
    struct Case { float x; float y; bool normal; int direction; };
    static const Case kCases[] = {
        {10, 0, true, 0},   {0, 10, true, 2},   {-10, 0, true, 4},  {0, -10, true, 6},
        {10, -1, true, 0},  // 355 degrees
        {10, 10, true, 1},  {-10, 10, true, 3}, {-10, -10, true, 5}, {10, -10, true, 7},
        {0, -10, false, -90}, {0, 10, false, 90}, {-10, 0, false, 180},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        Object turning = kit::MakeObject("T", {kit::Picture(4, 4)}, c.normal, 1000, true, 8);
        // Every slot of a normal animation gets a picture, so any direction can be taken.
        for (int slot = 1; slot <= 8; ++slot) turning.AddSprite(Sprite(kit::Picture(4, 4)), 0, slot);
        turning.errorReport = &s.scene.data.errorReport;
        s.scene.objects.push_back(turning);
        s.AddObject("F", c.x, c.y);
        s.Action("TourneVers", {"T", "F"});
        EXPECT_EQ(s.scene.objects[0].direction, c.direction) << c.x << ',' << c.y << (c.normal ? " normal" : " rotating");
        EXPECT_TRUE(s.scene.data.errorReport.messages.empty());
    }
}

TEST(ObjectPropertyActions, TurnTowardsLocalNeedsAPickedFacedObject) {
    EventsScene s;
    s.AddObject("T");
    s.AddObject("F", 0, -10);
    s.picked = {0};
    s.Action("TourneVers", {"T", "F"}, true);
    EXPECT_EQ(s.scene.objects[0].direction, 0);
    EXPECT_TRUE(s.scene.data.errorReport.messages.empty());
}

}  // namespace
