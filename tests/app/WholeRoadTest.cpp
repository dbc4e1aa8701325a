// From nothing to an object on the scene page: a new game, two pictures, an object made of them
// through the objects pane, placed on a scene with the canvas, and drawn there.
#include "WholeRoad.h"

TEST_F(WholeRoadTest, NewGameToAnObjectDrawnOnTheScenePage) {
    GUIKIT_REQUIRE_DISPLAY();
    ASSERT_NO_FATAL_FAILURE(NewGameWithOneScene());
    ASSERT_NO_FATAL_FAILURE(AddTwoPictures());
    ASSERT_NO_FATAL_FAILURE(MakeAnObjectOfThem());
    ASSERT_NO_FATAL_FAILURE(PlaceTheObjectAt(40, 50));

    EditorScene& canvas = Probe().Canvas();
    const unsigned long shown = canvas.FramesShown();
    ASSERT_TRUE(guikit::PumpUntil([&] { return canvas.FramesShown() > shown + 3; }, 5000));
    canvas.CaptureNextFrame();
    ASSERT_TRUE(guikit::PumpUntil([&] { return canvas.CapturedFrame().getSize().x > 0; }, 5000));
    const sf::Image& pixels = canvas.CapturedFrame();
    ASSERT_GT(pixels.getSize().x, 80u);
    EXPECT_EQ(pixels.getPixel(52, 62), kRed);   // the first picture, its corner at the mouse
    EXPECT_EQ(pixels.getPixel(20, 20), sf::Color(125, 125, 125));   // the scene's background
    EXPECT_FALSE(Probe().Canvas().reload->objects);   // the canvas took the pane's change
}
