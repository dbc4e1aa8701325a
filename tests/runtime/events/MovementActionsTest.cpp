#include "EventsTestKit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using events_kit::EventsScene;
using events_kit::Params;

namespace {

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(ForceActions, ForcesAreBuiltOnceAndGivenToEveryTarget) {
    EventsScene s;
    s.AddObject("A");
    s.AddObject("A", 5);
    s.Action("AddForceXY", {"A", "3", "4", "1"});
    for (const Object& object : s.scene.objects) {
        ASSERT_EQ(object.addedForces.size(), 1u);
        EXPECT_FLOAT_EQ(object.addedForces[0].angle, 53.130104f);
        EXPECT_FLOAT_EQ(object.addedForces[0].length, 4.9999819f);
        EXPECT_EQ(object.addedForces[0].decay, 1);
    }
    // Evaluated once per call: both targets get the same draw.
    s.Action("AddForceXY", {"A", "VAL(random[1000000])", "0", "1"});
    EXPECT_EQ(s.scene.objects[0].addedForces[1].x, s.scene.objects[1].addedForces[1].x);

    s.Action("AddForceAL", {"A", "90", "10", "0.5"});
    const Force& polar = s.scene.objects[0].addedForces.back();
    EXPECT_NEAR(polar.x, 0, 1e-6);
    EXPECT_FLOAT_EQ(polar.y, 10);
    EXPECT_EQ(polar.decay, 0.5f);
}

TEST(ForceActions, ForceTowardsAnObjectUsesItsOwnPi) {
    EventsScene s;
    s.AddObject("A");
    s.AddObject("B", 0, 10);
    s.Action("AddForceVers", {"A", "B", "10", "1"});
    ASSERT_EQ(s.scene.objects[0].addedForces.size(), 1u);
    const Force& force = s.scene.objects[0].addedForces[0];
    EXPECT_FLOAT_EQ(force.angle, 90.045647f);
    EXPECT_NEAR(force.x, -0.0079668, 1e-6);
    EXPECT_NEAR(force.y, 9.9999971, 1e-5);

    // Local: the object pointed at must be picked.
    s.picked = {0};
    s.Action("AddForceVers", {"A", "B", "10", "1"}, true);
    EXPECT_EQ(s.scene.objects[0].addedForces.size(), 1u);
}

TEST(ForceActions, ErrorValueAddsNoForceAndIsReported) {
    struct Case { const char* code; Params parameters; };
    const Case kCases[] = {
        {"AddForceXY", {"A", "1", "1+", "0"}},
        {"AddForceAL", {"A", "1+", "10", "0"}},
        {"AddForceVers", {"A", "B", "10", "*2"}},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        s.AddObject("A");
        s.AddObject("B", 5, 5);
        s.Action(c.code, c.parameters);
        EXPECT_TRUE(s.scene.objects[0].addedForces.empty()) << c.code;
        EXPECT_EQ(s.scene.objects[0].TotalForceX(), 0) << c.code;
        ASSERT_EQ(s.scene.data.errorReport.messages.size(), 1u) << c.code;
        EXPECT_EQ(s.scene.data.errorReport.levels[0], 1);
    }
}

// Forces spent for good (length and components exactly 0) are dropped when a new one is added: an
// object pushed every frame keeps a short list, and its totals stay bit for bit those of the
// object that keeps every force.
TEST(ForceActions, SpentForcesAreDroppedWithoutChangingAnyTotal) {
    EventsScene s;
    s.AddObject("A");
    Object kept = s.scene.objects[0];
    const Params kinds[] = {{"A", "3", "-4", "0"}, {"A", "-7.5", "2", "0.5"}, {"A", "0", "0", "1"}};
    for (int frame = 0; frame < 600; ++frame) {
        const Params& parameters = kinds[frame % 3];
        s.Action("AddForceXY", parameters);
        kept.addedForces.push_back(s.scene.objects[0].addedForces.back());
        Object& pushed = s.scene.objects[0];
        ASSERT_TRUE(SameBits(pushed.TotalForceX(), kept.TotalForceX())) << frame;
        ASSERT_TRUE(SameBits(pushed.TotalForceY(), kept.TotalForceY())) << frame;
        ASSERT_TRUE(SameBits(pushed.TotalForceLength(), kept.TotalForceLength())) << frame;
        pushed.DecayForces(0.25f);
        kept.DecayForces(0.25f);
    }
    // The 200 forces of decay 0.5 still push; the 400 others were spent or null from the start.
    EXPECT_EQ(kept.addedForces.size(), 600u);
    EXPECT_EQ(s.scene.objects[0].addedForces.size(), 201u);
}

TEST(Rebondir, OwnForceAwayFromTheOtherObjectOnce) {
    EventsScene s;
    s.AddObject("A", 0, 0);
    s.AddObject("B", 50, 0);
    s.scene.objects[0].addedForces.push_back(Force{4, 0, 1, 0, 4});
    s.Action("Rebondir", {"A", "B"});
    const Object& a = s.scene.objects[0];
    EXPECT_EQ(a.ownForce.x, -14);       // -10 minus the other forces' x
    EXPECT_EQ(a.ownForce.y, 10);        // same y: pushed towards +y
    EXPECT_EQ(a.TotalForceX(), -10);
    // A component already set is left alone.
    s.scene.objects[1].x = -50;
    s.Action("Rebondir", {"A", "B"});
    EXPECT_EQ(s.scene.objects[0].ownForce.x, -14);
    EXPECT_EQ(s.scene.objects[1].ownForce.x, 0);   // B was not asked to bounce
}

TEST(Rebondir, ANameWithItselfNeverPairsAnObjectWithItself) {
    EventsScene s;
    s.AddObject("A", 0, 0);
    s.AddObject("A", 50, 50);
    s.Action("Rebondir", {"A", "A"});
    EXPECT_EQ(s.scene.objects[0].ownForce.x, -10);
    EXPECT_EQ(s.scene.objects[0].ownForce.y, -10);
    EXPECT_EQ(s.scene.objects[1].ownForce.x, 10);
    EXPECT_EQ(s.scene.objects[1].ownForce.y, 10);
}

TEST(Ecarter, MovesOutAlongBothAxes) {
    struct Case { float ax, ay; unsigned aw, ah; float bx, by; unsigned bw, bh; float x, y; };
    static const Case kCases[] = {
        {0, 0, 10, 10, 5, 5, 20, 20, -5, -5},
        {10, 0, 5, 5, 0, 20, 50, 50, 10, 15},        // within B's width: x stays
        {0, 0, 10, 10, 500, 500, 10, 10, 490, 490},  // no overlap test
        {5, 5, 10, 10, 0, 0, 20, 20, 5, 5},          // inside B: stays
        {15, 15, 10, 10, 0, 0, 20, 20, 20, 20},      // past the right and bottom edges
    };
    for (const Case& c : kCases) {
        EventsScene s;
        s.AddObject("A", c.ax, c.ay, c.aw, c.ah);
        s.AddObject("B", c.bx, c.by, c.bw, c.bh);
        s.Action("Ecarter", {"A", "B"});
        EXPECT_EQ(s.scene.objects[0].x, c.x) << c.ax << ',' << c.ay;
        EXPECT_EQ(s.scene.objects[0].y, c.y) << c.ax << ',' << c.ay;
        EXPECT_EQ(s.scene.objects[1].x, c.bx);
    }
}

TEST(FixCamera, FollowsOnTheAxesInsideTheLimits) {
    struct Case { float x; float y; float centreX; float centreY; int viewLeft; int viewTop; };
    static const Case kCases[] = {
        {500, 300, 500, 300, 100, 0},       // both axes
        {1200, 500, 400, 500, 0, 200},      // vertical only: view left keeps its value
        {600, 1200, 600, 300, 200, 0},      // horizontal only
        {0, 500, 400, 300, 0, 0},           // exactly on the left limit: neither axis
        {1200, 1200, 400, 300, 0, 0},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        s.AddObject("A", c.x, c.y);
        s.AddObject("A", 700, 700);   // only the first of the name is followed
        s.Action("FixCamera", {"A", "0", "0", "1000", "1000"});
        EXPECT_EQ(s.view.getCenter(), sf::Vector2f(c.centreX, c.centreY)) << c.x << ',' << c.y;
        EXPECT_EQ(s.scene.data.viewLeft, c.viewLeft) << c.x << ',' << c.y;
        EXPECT_EQ(s.scene.data.viewTop, c.viewTop) << c.x << ',' << c.y;
    }
}

TEST(FixCamera, LocalFollowsTheFirstPickedObject) {
    EventsScene s;
    s.AddObject("A", 500, 300);
    s.AddObject("A", 600, 350);
    s.picked = {1, 0};
    s.Action("FixCamera", {"A", "0", "0", "1000", "1000"}, true);
    EXPECT_EQ(s.view.getCenter(), sf::Vector2f(600, 350));
    s.picked = {};
    s.Action("FixCamera", {"A", "0", "0", "1000", "1000"}, true);
    EXPECT_EQ(s.view.getCenter(), sf::Vector2f(600, 350));
}

}  // namespace
