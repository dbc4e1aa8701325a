/*
 * Runs event conditions by their text codes on a small scene built in memory and checks the
 * boolean they return, plus the picked list they leave in the collision and counting tests. A
 * picked list holds indices into scene.objects, numbered in the order of the AddObject calls.
 * Conditions read and rewrite s.picked, so a test that keeps one scene for several calls clears it
 * first, while the others build a new scene for each row. The optional last two arguments of
 * s.Condition are the local flag and the inverse flag.
 */
#include "EventsTestKit.h"

#include "runtime/ObjectRuntime.h"

#include <gtest/gtest.h>

using events_kit::EventsScene;
using events_kit::Params;

namespace {

TEST(MotionConditions, SpeedAndStandstill) {
    EventsScene s;
    s.AddObject("Still");
    s.AddObject("Moving");
    // Components 3 and 4 have an exact length of 5, which exposes the approximate root: the rows
    // below place the speed above 4.99998 and below 5.
    s.scene.objects[1].addedForces.push_back(Force{3, 4, 1, 0, 0});
    struct Case { const char* code; Params parameters; bool result; };
    const Case kCases[] = {
        {"Arret", {"Still"}, true},
        {"Vitesse", {"Still", "0", "="}, true},
        {"Arret", {"Moving"}, false},
        {"Vitesse", {"Moving", "5", "="}, false},   // the fast square root gives 4.9999819
        {"Vitesse", {"Moving", "5", "<"}, true},
        {"Vitesse", {"Moving", "4.99998", ">"}, true},
    };
    for (const Case& c : kCases) {
        // All rows share this scene, and a global condition that passes appends to the picked
        // list, so each row starts from an empty one.
        s.picked.clear();
        EXPECT_EQ(s.Condition(c.code, c.parameters), c.result) << c.code << ' ' << c.parameters[0];
    }
    // Components that cancel out stand still.
    s.scene.objects[1].addedForces.push_back(Force{-3, -4, 1, 0, 0});
    // The sums are 3 - 3 = 0 and 4 - 4 = 0, so "Arret" must hold although the object still carries
    // two forces.
    s.picked.clear();
    EXPECT_TRUE(s.Condition("Arret", {"Moving"}));
}

TEST(MotionConditions, MouseOverObjectBoxAndPixel) {
    struct Case { int mouseX; int mouseY; int viewLeft; bool over; };
    static const Case kCases[] = {
        {100, 60, 0, false},   // on the left edge
        {101, 60, 0, true},  {131, 60, 0, true},
        {132, 60, 0, false},   // x + width
        {64, 60, 68, false},   // scene x 132
        {40, 60, 68, true},    // scene x 108
        {110, 50, 0, false},   // on the top edge
        {110, 81, 0, true},  {110, 82, 0, false},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        // The box runs from 100 to 132 and from 50 to 82 with both ends excluded: x 101 and 131
        // hit, 100 and 132 miss. The view offset is added to the mouse before the comparison, as
        // in 40 + 68 = 108.
        s.AddObject("A", 100, 50, 32, 32);
        s.scene.data.mouseX = c.mouseX;
        s.scene.data.mouseY = c.mouseY;
        s.scene.data.viewLeft = c.viewLeft;
        EXPECT_EQ(s.Condition("SourisSurObjet", {"A"}), c.over) << c.mouseX << ',' << c.mouseY << " view " << c.viewLeft;
    }
}

TEST(MotionConditions, MouseOverObjectReadsTheSpritesAlpha) {
    // A pixel counts when pixelAlpha × opacity / 255, in whole numbers, is above 0; 255 × 1 / 255
    // = 1 is already enough.
    struct Case { sf::Uint8 pixelAlpha; int opacity; bool hidden; bool over; };
    static const Case kCases[] = {
        {255, 255, false, true}, {0, 255, false, false},  {255, 0, false, false},
        {1, 254, false, false},   // 1 × 254 / 255 is 0
        {1, 255, false, true},   {255, 1, false, true},   {255, 255, true, true},   // hidden is not read
    };
    for (const Case& c : kCases) {
        EventsScene s;
        Object object = kit::MakeObject("A", {kit::Picture(20, 20, sf::Color(9, 9, 9, c.pixelAlpha))});
        object.opacity = c.opacity;
        object.hidden = c.hidden;
        UpdateSpriteWithClock(object, 0);   // the placement gives the sprite its alpha
        // push_back stores a copy, so opacity, hidden and the sprite update must all be done
        // before it.
        s.scene.objects.push_back(object);
        s.scene.data.mouseX = 10;
        s.scene.data.mouseY = 10;
        EXPECT_EQ(s.Condition("SourisSurObjet", {"A"}), c.over)
            << int(c.pixelAlpha) << " opacity " << c.opacity << (c.hidden ? " hidden" : "");
    }
}

TEST(Collision, PairsOfTwoNames) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, float>> objects;   // name and x; all 10 × 10 at y 0
        const char* first;
        const char* second;
        bool local;
        bool inverse;
        PickedList before;
        // Each pair is appended as first index, then second. The local and inverted forms begin
        // with the entries not named first, then those not named second: {0, 1, 2} gives {1, 2},
        // then {0, 2}, then the pair {0, 1}. Boxes that only share an edge, at x 0 and 10, do not
        // collide.
        PickedList after;
        bool result;
    };
    const Case kCases[] = {
        {"a name with itself", {{"P", 0}, {"P", 5}}, "P", "P", false, false, {}, {0, 1, 1, 0}, true},
        {"local, three names", {{"A", 0}, {"B", 5}, {"C", 100}}, "A", "B", true, false, {0, 1, 2},
         {1, 2, 0, 2, 0, 1}, true},
        {"global inverted: other names of each side, then non-colliding pairs", {{"A", 0}, {"B", 5}, {"B", 50}},
         "A", "B", false, true, {}, {1, 2, 0, 0, 2}, true},
        {"one side empty, global", {{"A", 0}}, "A", "B", false, false, {0}, {0}, false},
        {"one side empty, global inverted", {{"A", 0}}, "A", "B", false, true, {0}, {0}, false},
        {"one side empty, local: the two-part start", {{"A", 0}, {"C", 0}}, "A", "B", true, false, {0, 1},
         {1, 0, 1}, false},
        {"no pair touches", {{"A", 0}, {"B", 10}}, "A", "B", false, false, {}, {}, false},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        for (const auto& [name, x] : c.objects) s.AddObject(name, x, 0);
        s.picked = c.before;
        EXPECT_EQ(s.Condition("Collision", {c.first, c.second}, c.local, c.inverse), c.result) << c.what;
        EXPECT_EQ(s.picked, c.after) << c.what;
    }
}

TEST(NbObjet, OneTestForAllCandidates) {
    struct Case {
        const char* what;
        bool local;
        bool inverse;
        // The count is compared once, and all candidates are kept or dropped together. The three
        // inverted rows end with the same list, the other names followed by every A, whether the
        // result is true or false.
        PickedList before;
        const char* value;
        const char* op;
        PickedList after;
        bool result;
    };
    // Objects: A, B, A, A.
    const Case kCases[] = {
        {"passes", false, false, {1}, "3", "=", {1, 0, 2, 3}, true},
        {"passes, inverted", false, true, {1}, "3", "=", {1, 0, 2, 3}, false},
        {"fails: picked list untouched", false, false, {0, 1}, "2", "=", {0, 1}, false},
        {"fails, inverted", false, true, {0, 1}, "2", "=", {1, 0, 2, 3}, true},
        {"local first condition, = 0", true, false, {}, "0", "=", {}, true},
        {"local first condition, > 0", true, false, {}, "0", ">", {}, false},
        {"local counts repeated entries", true, false, {0, 0, 1}, "2", "=", {1, 0, 0}, true},
        {"unknown operator", false, false, {1}, "3", "==", {1}, false},
        {"unknown operator, inverted", false, true, {}, "3", "==", {1, 0, 2, 3}, true},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        for (const char* name : {"A", "B", "A", "A"}) s.AddObject(name);
        // An empty local list is a valid count of 0 here, so "= 0" passes on it. A repeated index
        // counts each time: {0, 0, 1} holds two A entries.
        s.picked = c.before;
        EXPECT_EQ(s.Condition("NbObjet", {"A", c.value, c.op}, c.local, c.inverse), c.result) << c.what;
        EXPECT_EQ(s.picked, c.after) << c.what;
    }
}

}  // namespace
