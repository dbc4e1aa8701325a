/*
 * Checks, without a window, the rules that lead from a mouse position to a placement. Picking
 * gives indices of live objects, and PlacementMap turns such an index into that of the placement
 * the object was loaded from. ShownCoordinate is separate and only makes the whole numbers for
 * display.
 */
#include "editor/scene/PlacementMap.h"
#include "editor/scene/PlacementPicking.h"
#include "editor/scene/ShownCoordinate.h"
#include "model/Scene.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

TEST(PlacementPicking, DeleteTakesTheSmallestAreaWithTheSecondCandidateFirst) {
    struct Case {
        std::vector<float> areas;
        std::size_t chosen;
    };
    // Candidate 1 wins whenever no area is smaller than its own, even in a tie with candidate 0.
    // Otherwise the first of the smallest wins.
    const Case cases[] = {
        {{400}, 0},
        {{400, 100, 100}, 1},
        {{100, 400, 100}, 0},
        {{100, 100}, 1},               // equal: the second
        {{100, 100, 100}, 1},
        {{300, 200, 100}, 2},
        {{50, 200, 50}, 0},            // the second is not among the smallest: the first of them
    };
    for (const Case& c : cases)
        EXPECT_EQ(SmallestArea(c.areas), c.chosen) << ::testing::PrintToString(c.areas);
}

TEST(PlacementPicking, OnlyStrictlyInsideIsUnderTheMouse) {
    // The box spans x from 10 to 40 and y from 20 to 60.
    const sf::FloatRect box(10, 20, 30, 40);
    EXPECT_TRUE(IsUnderMouse(box, 11, 21));
    EXPECT_TRUE(IsUnderMouse(box, 39, 59));
    EXPECT_FALSE(IsUnderMouse(box, 10, 30)) << "left edge";
    EXPECT_FALSE(IsUnderMouse(box, 40, 30)) << "right edge";
    EXPECT_FALSE(IsUnderMouse(box, 20, 20)) << "top edge";
    EXPECT_FALSE(IsUnderMouse(box, 20, 60)) << "bottom edge";
}

TEST(PlacementPicking, ObjectsWithoutAPictureTakeThePlaceholderSquare) {
    Object object;   // no animation at all
    object.x = 5;
    object.y = -5;
    EXPECT_EQ(EditModeSprite(object), nullptr);
    EXPECT_EQ(EditModeBox(object), sf::FloatRect(5, -5, kPlaceholderSide, kPlaceholderSide));
    // An object without a sprite can still be picked: (6, -4) is one unit inside the placeholder's
    // corner.
    EXPECT_EQ(ObjectsUnderMouse({object}, 6, -4), std::vector<int>{0});
}

TEST(ShownCoordinate, TruncatesTowardZeroWithinTheIntRange) {
    const float inf = std::numeric_limits<float>::infinity();
    // 2147483520 is the largest float that fits an int; converting anything larger without the
    // clamp would be undefined.
    const std::pair<float, int> cases[] = {
        {10.9f, 10}, {-3.7f, -3}, {-0.5f, 0}, {7.9f, 7}, {0, 0},
        {1e20f, INT_MAX}, {-1e20f, INT_MIN}, {inf, INT_MAX}, {-inf, INT_MIN},
        {std::nanf(""), 0}, {2147483520.f, 2147483520}, {-2147483648.f, INT_MIN},
    };
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(ShownCoordinate(value), shown) << value;
}

TEST(PlacementMap, FollowsTheLoaderAndRefusesLiveObjectsItCannotExplain) {
    Scene scene;
    Object model;
    model.name = "a";
    scene.objects = {model};
    Position a;
    a.objectName = "a";
    Position ghost;
    ghost.objectName = "fantôme";   // no model: the loader makes nothing for it
    scene.positions = {a, ghost, a};
    Object live = model;

    PlacementMap map;
    // The ghost uses up no live object, so live object 1 belongs to placement 2.
    map.Build(scene, {live, live});
    EXPECT_EQ(map.PlacementOf(0), 0);
    EXPECT_EQ(map.PlacementOf(1), 2) << "identical placements stay apart";
    EXPECT_EQ(map.PlacementOf(2), -1);

    // The placements call for two live objects, so with one the map empties rather than keep a
    // partial match.
    map.Build(scene, {live});   // one live object missing
    EXPECT_TRUE(map.Empty());
    Object other = live;
    other.name = "b";
    // The count fits but the second name does not, which empties the map as well.
    map.Build(scene, {live, other});
    EXPECT_TRUE(map.Empty());
    EXPECT_EQ(map.PlacementOf(0), -1);
}
