// The test mode plays a scene inside the editor: after N frames of a fixed length the objects stand
// where the runtime, playing the same scene headless, puts them, and the canvas shows them there.

#include "SceneEditorFixture.h"

#include "runtime/GameIG.h"
#include "runtime/InputState.h"
#include "runtime/Loading.h"
#include "runtime/NullRenderTarget.h"
#include "runtime/SceneFrame.h"
#include "runtime/SceneWindow.h"

#include <SFML/Graphics/View.hpp>

#include <cmath>

using scenefix::Do;
using scenefix::PlacedAt;

namespace {

struct GoldenCase {
    const char* name;
    std::vector<Event> events;
    int frames;
    float frameTime;
    sf::Vector2f expected;   // where "carré" ends, give or take the force's rounding
};

// The same frames through the runtime alone, drawing nowhere.
std::vector<sf::Vector2f> PlayHeadless(const Game& game, int frames, float frameTime) {
    GameIG images;
    SceneIG scene;
    SceneWindow window({200, 150});
    EXPECT_TRUE(LoadImages(game, images));
    EXPECT_TRUE(LoadScene(game, 0, scene, window, images));
    InputState input;
    sf::View view(sf::FloatRect(0, 0, 200, 150));
    NullRenderTarget target({200, 150});
    float compensation = 0;
    bool firstFrame = true;
    for (int i = 0; i < frames; ++i)
        PlaySceneFrame(scene, FrameContext{input, view, window, target, game, frameTime, compensation, firstFrame});
    std::vector<sf::Vector2f> at;
    for (const Object& object : scene.objects)
        at.emplace_back(object.x, object.y);
    return at;
}

bool IsRed(const sf::Image& shot, float x, float y) {
    return shot.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == sf::Color::Red;
}

struct GoldenFrame : scenefix::Canvas {};

}  // namespace

TEST_F(GoldenFrame, TestModeFramesPutObjectsWhereTheRuntimeDoes) {
    const GoldenCase cases[] = {
        // A force that keeps its length: 25 frames of 0.02 s at (100, 50) per second.
        {"constant push", {Do("DepartScene", "AddForceXY", {"carré", "100", "50", "1"})}, 25, 0.02f, {80, 65}},
        // A push renewed every frame and spent by it: 60 per second for 30 frames of 1/60 s.
        {"push every frame", {Do("Toujours", "AddForceXY", {"carré", "60", "0", "0"})}, 30, 1.f / 60, {60, 40}},
    };
    TheScene().positions.push_back(PlacedAt("grand", 140, 20, -1));   // stays put, drawn below
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TheScene().events = c.events;
        const std::vector<sf::Vector2f> runtime = PlayHeadless(game, c.frames, c.frameTime);
        ASSERT_EQ(runtime.size(), 2u);
        EXPECT_NEAR(runtime[0].x, c.expected.x, 0.05);
        EXPECT_NEAR(runtime[0].y, c.expected.y, 0.05);

        Load();
        editor->SetFixedFrameTime(c.frameTime);
        editor->editing = false;
        editor->playing = true;
        // Frames drawn one by one, with no event pumped between them: exactly N test frames.
        for (int i = 0; i < c.frames; ++i)
            editor->OnUpdate();
        ASSERT_EQ(editor->previewScene->objects.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(editor->previewScene->objects[i].x, runtime[i].x) << i;
            EXPECT_EQ(editor->previewScene->objects[i].y, runtime[i].y) << i;
        }

        editor->playing = false;   // the pause mode draws the frame as it stands
        editor->CaptureNextFrame();
        editor->OnUpdate();
        const sf::Image shot = editor->CapturedFrame();
        ASSERT_EQ(shot.getSize(), sf::Vector2u(200, 150));
        const sf::Vector2f at = runtime[0];
        EXPECT_TRUE(IsRed(shot, at.x + 2, at.y + 2));
        EXPECT_TRUE(IsRed(shot, at.x + 17, at.y + 17));
        EXPECT_FALSE(IsRed(shot, at.x - 2, at.y + 10));
        EXPECT_FALSE(IsRed(shot, at.x + 22, at.y + 10));
        EXPECT_FALSE(IsRed(shot, at.x + 10, at.y - 2));
        EXPECT_EQ(shot.getPixel(35, 45), sf::Color(0, 128, 0)) << "left its placement";
        EXPECT_EQ(shot.getPixel(150, 30), sf::Color::Blue);
        editor->editing = true;
        editor->SetFixedFrameTime(0);
    }
}
