/*
 * Plays scene frames into a 64 by 64 off-screen texture and checks chosen pixels of the result. A
 * test fills the fixture's scene through Add, calls Frame and reads the returned image. The scene
 * lives for the whole test, so a test that plays several frames either clears the objects or
 * changes them on purpose between calls. The last test opens a real window instead and checks its
 * cursor and clear colour. Without an X display the tests skip themselves.
 */
#include "../RuntimeTestKit.h"

#include "model/Game.h"
#include "runtime/InputState.h"
#include "runtime/SceneFrame.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"
#include "runtime/SfmlSceneWindow.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Mouse.hpp>
#include <SFML/Graphics/View.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Plays frames of a scene into an off-screen target and reads the pixels back.
class Drawing : public ::testing::Test {
protected:
    // A skip or a failed ASSERT here keeps gtest from running the test body, so Frame is not
    // reached with a null target.
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display: GL drawing needs one";
        // Made only now: any GL resource opens the display.
        m_target = std::make_unique<sf::RenderTexture>();
        ASSERT_TRUE(m_target->create(64, 64));
        // The scene borrows the pointer. audio is declared before scene, so it is destroyed after
        // it.
        scene.audio = &audio;
    }
    // Each call starts with first true and no compensation, so what carries over from one call to
    // the next is held in the fixture's members.
    sf::Image Frame(float measuredFrameTime = 0) {
        sf::RenderTexture& target = *m_target;
        target.setView(view);
        target.clear(sf::Color::Black);
        bool first = true;
        float compensation = 0;
        const FrameContext context{input, view, window, target, game, measuredFrameTime, compensation, first};
        PlaySceneFrame(scene, context);
        // The texture holds the finished drawing only after display(), so the copy has to come
        // after it.
        target.display();
        return target.getTexture().copyToImage();
    }
    // The returned reference points into scene.objects, and a later Add may move the objects:
    // finish with it first.
    Object& Add(ImagePtr picture, float x, float y, bool rotating = false) {
        Object object = kit::MakeObject("o", {std::move(picture)}, !rotating);
        object.x = x;
        object.y = y;
        scene.objects.push_back(object);
        return scene.objects.back();
    }
    std::unique_ptr<sf::RenderTexture> m_target;
    kit::FakeAudio audio;
    SceneIG scene;
    Game game;
    InputState input;
    sf::View view{sf::FloatRect(0, 0, 64, 64)};
    SceneWindow window{{64, 64}};
};

// Left half red, right half blue.
ImagePtr TwoHalves() {
    ImagePtr picture = kit::Picture(20, 10, sf::Color::Red);
    for (unsigned y = 0; y < 10; ++y) {
        for (unsigned x = 10; x < 20; ++x) picture->pixels.setPixel(x, y, sf::Color::Blue);
    }
    return picture;
}

TEST_F(Drawing, PositiveDirectionTurnsClockwise) {
    struct Case { int direction; sf::Color above, below; };
    const Case cases[] = {{90, sf::Color::Red, sf::Color::Blue}, {270, sf::Color::Blue, sf::Color::Red},
                          {-90, sf::Color::Blue, sf::Color::Red}};
    for (const Case& c : cases) {
        scene.objects.clear();
        // The 20 by 10 picture covers x 20 to 40 and y 20 to 30. After a quarter turn it covers x
        // 25 to 35 and y 15 to 35.
        Add(TwoHalves(), 20, 20, true).direction = c.direction;
        const sf::Image image = Frame();
        // Turned about its middle (30, 25): a quarter turn stands it upright.
        EXPECT_EQ(image.getPixel(30, 19), c.above) << c.direction;
        EXPECT_EQ(image.getPixel(30, 31), c.below) << c.direction;
        // x = 22 lies inside the unturned picture and outside the turned one, so black shows that
        // it really turned.
        EXPECT_EQ(image.getPixel(22, 25), sf::Color::Black) << c.direction;
    }
    scene.objects.clear();
    Add(TwoHalves(), 20, 20, true).direction = 0;
    const sf::Image unturned = Frame();
    EXPECT_EQ(unturned.getPixel(22, 25), sf::Color::Red);
    EXPECT_EQ(unturned.getPixel(37, 25), sf::Color::Blue);
}

TEST_F(Drawing, OpacityBlendsAndWrapsAt256) {
    struct Case { int opacity; int grey; };
    // Drawn over black, the grey equals the opacity modulo 256: 256 gives 0 and 383 gives 383 -
    // 256 = 127. The tolerance of 1 below allows for rounding in the blend.
    const Case cases[] = {{255, 255}, {128, 128}, {0, 0}, {256, 0}, {383, 127}};
    for (const Case& c : cases) {
        scene.objects.clear();
        Add(kit::Picture(10, 10), 5, 5).opacity = c.opacity;
        const sf::Color pixel = Frame().getPixel(10, 10);
        EXPECT_NEAR(pixel.r, c.grey, 1) << c.opacity;
        EXPECT_EQ(pixel.r, pixel.g);
    }
}

TEST_F(Drawing, HigherPlanesAreDrawnOnTopAndHiddenObjectsNotAtAll) {
    // Red covers 10 to 20 and blue 15 to 25 on both axes, so pixel (17, 17) belongs to both and
    // shows which one is on top.
    Object& red = Add(kit::Picture(10, 10, sf::Color::Red), 10, 10);
    red.plane = 1;
    Add(kit::Picture(10, 10, sf::Color::Blue), 15, 15).plane = 0;
    EXPECT_EQ(Frame().getPixel(17, 17), sf::Color::Red);
    // Planes may be negative: -3 puts red below blue's 0. The object is reached through the scene
    // because the second Add may have moved it.
    scene.objects[0].plane = -3;
    EXPECT_EQ(Frame().getPixel(17, 17), sf::Color::Blue);
    scene.objects[1].hidden = true;
    EXPECT_EQ(Frame().getPixel(17, 17), sf::Color::Red);
}

TEST_F(Drawing, ForcesMoveTheObjectBeforeItIsDrawn) {
    Object& object = Add(kit::Picture(4, 4, sf::Color::Green), 0, 0);
    Force push;
    push.angle = 0;
    push.length = 40;
    push.decay = 1;
    // Comes after angle and length are set, since it works from the force's own fields.
    push.ComputeForceXY();
    object.addedForces.push_back(push);
    // 40 units a second for half a second move the object 20 pixels right, so the 4 pixel square
    // covers x 20 to 24.
    const sf::Image image = Frame(0.5f);
    EXPECT_EQ(image.getPixel(21, 1), sf::Color::Green);
    EXPECT_EQ(image.getPixel(1, 1), sf::Color::Black);
}

TEST_F(Drawing, QueuedTextsAreDrawnOverTheObjects) {
    Add(kit::Picture(64, 64, sf::Color::Blue), 0, 0);
    scene.texts.push_back({"MMMM", 2, 2, sf::Color::Red, 30});
    const sf::Image image = Frame();
    int red = 0;
    for (unsigned y = 0; y < 64; ++y) {
        // The thresholds count nearly pure red and leave out glyph edges blended with the blue
        // behind.
        for (unsigned x = 0; x < 64; ++x) red += image.getPixel(x, y).r > 200 && image.getPixel(x, y).b < 50;
    }
    EXPECT_GT(red, 50);
    // Playing a frame empties the queue, so a text that should stay visible has to be queued again
    // for the next frame.
    EXPECT_TRUE(scene.texts.empty());
}

}  // namespace

namespace {

TEST(PlayerWindow, CursorActionsMoveTheRealCursor) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no X display";
    sf::RenderWindow window(sf::VideoMode(200, 100), "Orvella");
    SfmlSceneWindow sceneWindow(window);
    EXPECT_EQ(sceneWindow.Size(), sf::Vector2u(200, 100));
    sceneWindow.SetCursorPosition({50, 40});
    EXPECT_EQ(sceneWindow.CursorPosition(), sf::Vector2i(50, 40));
    // Asking SFML as well shows that the pointer itself moved, not just a position remembered by
    // the wrapper.
    EXPECT_EQ(sf::Mouse::getPosition(window), sf::Vector2i(50, 40));
    sceneWindow.SetCursorVisible(false);
    EXPECT_FALSE(sceneWindow.CursorVisible());
    sceneWindow.SetClearColour(sf::Color(1, 2, 3));
    EXPECT_EQ(sceneWindow.ClearColour(), sf::Color(1, 2, 3));
}

}  // namespace
