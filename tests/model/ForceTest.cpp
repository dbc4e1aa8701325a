#include "model/Force.h"
#include "model/Object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

namespace {

Force Polar(float angle, float length, float decay = 1) {
    Force force;
    force.angle = angle;
    force.length = length;
    force.decay = decay;
    force.ComputeForceXY();
    return force;
}

Force Cartesian(float x, float y) {
    Force force;
    force.x = x;
    force.y = y;
    force.ComputeForceAngleLength();
    return force;
}

}  // namespace

TEST(Force, PolarToCartesianUsesTheShortPi) {
    struct Case {
        float angle, length, x, y;
    };
    // pi is 3.14159265, so the quarter and half turns leave tiny residues, not zeros.
    const Case cases[] = {
        {90, 10, 1.7948967e-08f, 10},
        {180, 10, -10, 3.5897934e-08f},
        {0, 7, 7, 0},
        {45, 2, 1.4142135f, 1.4142135f},
        {-90, 1, 1.7948967e-09f, -1},
    };
    for (const Case& c : cases) {
        const Force force = Polar(c.angle, c.length, 0.25f);
        EXPECT_FLOAT_EQ(force.x, c.x) << c.angle;
        EXPECT_FLOAT_EQ(force.y, c.y) << c.angle;
        EXPECT_EQ(force.angle, c.angle);
        EXPECT_EQ(force.length, c.length);
        EXPECT_EQ(force.decay, 0.25f);
    }
}

TEST(Force, CartesianToPolarUsesTheFastSquareRoot) {
    struct Case {
        float x, y, angle, length;
    };
    // The lengths sit slightly below the exact roots, as the fast inverse square root gives them.
    const Case cases[] = {
        {3, 4, 53.130104f, 4.9999819f},
        {100, 0, 0, 99.999596f},
        {0, 0, 0, 0},
        {-1, 0, 180, 0.99999571f},
        {0, -2, -90, 1.9999914f},
    };
    for (const Case& c : cases) {
        const Force force = Cartesian(c.x, c.y);
        EXPECT_FLOAT_EQ(force.angle, c.angle) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(force.length, c.length) << c.x << "," << c.y;
        EXPECT_LE(force.length, std::sqrt(c.x * c.x + c.y * c.y));
    }
}

TEST(ObjectForces, TotalsSumEveryForceOfBothListsAndTheOwnForce) {
    Object object;
    EXPECT_EQ(object.TotalForceX(), 0.0f);
    EXPECT_EQ(object.TotalForceY(), 0.0f);
    EXPECT_EQ(object.TotalForceLength(), 0.0f);
    EXPECT_EQ(object.TotalForceAngle(), 0.0f);

    object.ownForce.x = 1;
    object.ownForce.y = 1;
    object.addedForces.push_back(Cartesian(1, 2));
    object.forces.push_back(Cartesian(1, 1));
    EXPECT_EQ(object.TotalForceX(), 3.0f);
    EXPECT_EQ(object.TotalForceY(), 4.0f);
    EXPECT_FLOAT_EQ(object.TotalForceLength(), 4.9999819f);
    EXPECT_FLOAT_EQ(object.TotalForceAngle(), 53.130104f);
}

// The total's angle and length are each worked out alone; they keep the bits of the total force
// converted as a whole, over every quadrant, the axes and sizes from tiny to huge.
TEST(ObjectForces, TotalAngleAndLengthAreThoseOfTheTotalForce) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    for (int i = 0; i < 2000; ++i) {
        const float scale = std::ldexp(1.0f, static_cast<int>(rng() % 60) - 30);
        Object object;
        object.addedForces.push_back(Cartesian(unit(rng) * scale, i % 7 == 0 ? 0.0f : unit(rng) * scale));
        object.forces.push_back(Cartesian(i % 5 == 0 ? 0.0f : unit(rng) * scale, unit(rng) * scale));
        const Force total = Cartesian(object.TotalForceX(), object.TotalForceY());
        const float length = object.TotalForceLength(), angle = object.TotalForceAngle();
        ASSERT_EQ(std::memcmp(&length, &total.length, sizeof length), 0) << total.x << "," << total.y;
        ASSERT_EQ(std::memcmp(&angle, &total.angle, sizeof angle), 0) << total.x << "," << total.y;
    }
}

TEST(ObjectForces, DecayShrinksTheLengthAndRewritesXY) {
    struct Case {
        float decay, frameTime, length, lengthAfter;
    };
    const Case cases[] = {
        {0, 0.02f, 10, 0},          // removed after one frame, but kept in the list
        {1, 0.5f, 10, 10},          // kept for ever
        {0.5f, 0.02f, 10, 9.9f},    // 0.99 of its length per frame
        {-1, 1, 10, 0},             // a negative factor stops the force, never turns it around
        {0.5f, 3, 10, 0},           // a long stall likewise
        {2, 0.5f, 10, 15},          // above 1 the length grows
    };
    for (const Case& c : cases) {
        Object object;
        object.addedForces.push_back(Polar(90, c.length, c.decay));
        object.DecayForces(c.frameTime);
        ASSERT_EQ(object.addedForces.size(), 1u);
        const Force& force = object.addedForces[0];
        EXPECT_FLOAT_EQ(force.length, c.lengthAfter) << "decay " << c.decay;
        EXPECT_FLOAT_EQ(force.y, c.lengthAfter) << "decay " << c.decay;
        EXPECT_EQ(force.angle, 90.0f);
    }
}

TEST(ObjectForces, DecayTreatsTheOwnForceAndBothLists) {
    Object object;
    object.ownForce = Polar(0, 10, 0);
    object.forces.push_back(Polar(0, 10, 0));
    object.addedForces.push_back(Polar(0, 10, 0));
    object.DecayForces(0.016f);
    EXPECT_EQ(object.ownForce.x, 0.0f);
    EXPECT_EQ(object.forces[0].x, 0.0f);
    EXPECT_EQ(object.addedForces[0].x, 0.0f);
    EXPECT_EQ(object.TotalForceLength(), 0.0f);

    // Ten frames at 0.99 per frame.
    Object slowing;
    slowing.addedForces.push_back(Polar(0, 100, 0.5f));
    for (int frame = 0; frame < 10; ++frame) {
        slowing.DecayForces(0.02f);
    }
    EXPECT_NEAR(slowing.addedForces[0].length, 100 * 0.904382f, 1e-3f);

    // A force that grows past the float range saturates instead of wrapping into garbage.
    Object growing;
    growing.addedForces.push_back(Polar(0, 1e38f, 1e10f));
    growing.DecayForces(1);
    EXPECT_EQ(growing.addedForces[0].length, HUGE_VALF);
    EXPECT_EQ(growing.addedForces[0].x, HUGE_VALF);
    EXPECT_EQ(growing.TotalForceX(), HUGE_VALF);
}

TEST(ObjectForces, ResetZeroesEveryForceAndKeepsTheEntries) {
    Object object;
    object.ownForce = Polar(30, 5, 0.5f);
    object.forces.push_back(Polar(10, 1));
    object.addedForces.push_back(Polar(20, 2));
    object.addedForces.push_back(Polar(40, 3));
    EXPECT_TRUE(object.ResetForces());
    ASSERT_EQ(object.forces.size() + object.addedForces.size(), 3u);
    for (const Force* force : {&object.ownForce, &object.forces[0], &object.addedForces[0], &object.addedForces[1]}) {
        EXPECT_TRUE(force->x == 0 && force->y == 0 && force->decay == 0 && force->angle == 0 && force->length == 0);
    }
}
