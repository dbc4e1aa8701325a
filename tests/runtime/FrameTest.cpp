/*
 * Plays single frames of a small scene through PlaySceneFrame and checks what each leaves behind
 * in the scene, the trace and the fixture's own variables. Each test fills the scene with objects,
 * events or sounds, then calls Play one or more times with a chosen measured time. Compensation
 * and the first-frame flag live in the fixture, so what one frame does to them is what the next
 * one starts from. Positions follow from force times frame time, which lets the expected numbers
 * be worked out by hand.
 */
#include "RuntimeTestKit.h"

#include "model/Game.h"
#include "runtime/InputState.h"
#include "runtime/ManualTimeSource.h"
#include "runtime/NullRenderTarget.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/SceneFrame.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"

#include <SFML/Graphics/View.hpp>
#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

namespace {

// Built from angle and length, with x and y derived by ComputeForceXY. Angle 0 pushes towards
// positive x, so the tests need to watch only that axis.
Force Pushing(float angle, float length, float decay) {
    Force force;
    force.angle = angle;
    force.length = length;
    force.decay = decay;
    force.ComputeForceXY();
    return force;
}

void Write(SceneIG& scene, PickedList&, int, int) {
    scene.texts.push_back({"hello", 1, 2, sf::Color::Red, 12});
}

class Frame : public ::testing::Test {
protected:
    void SetUp() override {
        static const ActionEntry kActions[] = {{"Write", &Write}};
        registry.AddActions(kActions);
        scene.routines = &registry;
        scene.audio = &audio;
    }
    int Play(float measured) {
        FrameContext context{input, view, window, target, game, measured, compensation, firstFrame, &trace};
        return PlaySceneFrame(scene, context);
    }
    // The returned reference is for immediate use: adding another object may move the stored ones.
    Object& AddObject(float x, float y, int plane) {
        Object object = kit::MakeObject("o", {kit::Picture(8, 8)});
        object.x = x;
        object.y = y;
        object.plane = plane;
        scene.objects.push_back(object);
        return scene.objects.back();
    }
    // The scene holds the addresses of audio and registry, so both are declared before it and
    // destroyed after it.
    kit::FakeAudio audio;
    RoutineRegistry registry;
    SceneIG scene;
    Game game;
    InputState input;
    sf::View view{sf::FloatRect(0, 0, 800, 600)};
    SceneWindow window;
    NullRenderTarget target;
    FrameTrace trace;
    float compensation = 0;
    bool firstFrame = true;
};

TEST_F(Frame, MovesAnimatesAndDecaysEachObjectInPlaneOrder) {
    AddObject(10, 20, 5).addedForces.push_back(Pushing(0, 100, 0.5f));
    AddObject(0, 0, -1);
    // DepartScene holds only in the first frame. The second Play therefore writes no text and
    // returns -1, where Quit made the first return -2.
    Event quitAtStart;
    quitAtStart.conditionCodes = {"DepartScene"};
    quitAtStart.conditionLocal = {false};
    quitAtStart.conditionInverse = {false};
    quitAtStart.conditionParameters = {{}};
    quitAtStart.actionCodes = {"Write", "Quit"};
    quitAtStart.actionLocal = {false, false};
    quitAtStart.actionParameters = {{}, {}};
    scene.events.push_back(quitAtStart);
    input.mouseX = 33;

    EXPECT_EQ(Play(0.5f), -2);
    EXPECT_FALSE(firstFrame);
    EXPECT_EQ(scene.data.mouseX, 33);
    EXPECT_FLOAT_EQ(scene.data.frameTime, 0.5f);
    const Object& moving = scene.objects[0];
    EXPECT_FLOAT_EQ(moving.x, 60);   // the full force moves it in the frame it was added
    EXPECT_EQ(moving.GetCurrentSprite().position, sf::Vector2f(moving.x, 20));   // placed after the move
    EXPECT_FLOAT_EQ(moving.addedForces[0].length, 75);                           // decayed after drawing
    ASSERT_EQ(trace.drawOrder.size(), 2u);
    // Object 1 has plane -1 and object 0 has plane 5: the lower plane is drawn first, whatever the
    // order of insertion.
    EXPECT_EQ(trace.drawOrder[0].objectIndex, 1);
    ASSERT_EQ(trace.texts.size(), 1u);
    EXPECT_EQ(trace.texts[0].text, "hello");
    EXPECT_TRUE(scene.texts.empty());

    EXPECT_EQ(Play(0.1f), -1);   // no longer the first frame
    // The decayed force does the moving now: 60 + 75 * 0.1 = 67.5.
    EXPECT_FLOAT_EQ(scene.objects[0].x, 67.5f);
    EXPECT_TRUE(trace.texts.empty());
}

TEST_F(Frame, StaleCompensationNeverRunsTheSceneBackwards) {
    AddObject(100, 0, 0).addedForces.push_back(Pushing(0, 50, 1));
    compensation = 0.3f;
    Play(0.016f);
    // 0.016 - 0.3 would be negative, so the frame time stops at 0 and the object stays put.
    EXPECT_EQ(scene.data.frameTime, 0);
    EXPECT_EQ(scene.objects[0].x, 100);
    EXPECT_EQ(compensation, 0);
    Play(0.02f);
    // The compensation was used up by the frame before, so the full 0.02 counts: 100 + 50 * 0.02 =
    // 101.
    EXPECT_FLOAT_EQ(scene.objects[0].x, 101);
}

TEST_F(Frame, FinishedSoundsAreDroppedBeforeTheEventsRun) {
    scene.sounds.push_back(std::make_unique<Son>("done.wav", audio));
    scene.sounds.back()->Stop();
    Play(0.016f);
    EXPECT_TRUE(scene.sounds.empty());
}

// Animations follow the scene's clock: not the wall clock, nor the frame time that the owner
// measured and a compensation shortened. A copy goes on from the phase of its source.
TEST_F(Frame, AnimationsRunOnTheScenesClock) {
    ManualTimeSource clock;
    scene.timeSource = &clock;
    scene.StartAnimationClock();
    scene.objects.push_back(kit::MakeObject("a", {kit::Picture(4, 4), kit::Picture(4, 4), kit::Picture(4, 4)}, true, 0.1f));
    std::vector<int> source;
    std::vector<int> copy;
    for (int frame = 0; frame < 12; ++frame) {
        clock.Advance(0.03);
        if (frame == 2) scene.objects.push_back(scene.objects[0]);
        Play(1.0f);
        source.push_back(scene.objects[0].currentImage);
        if (frame >= 2) copy.push_back(scene.objects[1].currentImage);
    }
    // Steps of 0.03 pass the 0.1 limit at 0.12, in the fourth frame. The excess is not carried
    // over: the next change comes at 0.24, not at 0.21.
    EXPECT_EQ(source, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0}));
    EXPECT_EQ(copy, (std::vector<int>{0, 1, 1, 1, 1, 2, 2, 2, 2, 0}));

    sf::sleep(sf::milliseconds(120));   // longer than the time between images, on the wall clock only
    for (int frame = 0; frame < 3; ++frame) Play(1.0f);
    EXPECT_EQ(scene.objects[0].currentImage, 0);
    clock.Advance(0.1);
    Play(0.0f);
    EXPECT_EQ(scene.objects[0].currentImage, 1);
}

// A long stall or a decay outside 0..1 shrinks a force to nothing; it never turns it around.
TEST_F(Frame, DecayNeverFlipsTheSignOfAForce) {
    struct Case { float decay, frameTime; };
    const Case cases[] = {{0.5f, 10.0f}, {-1.0f, 1.0f}, {0.9f, 100.0f}};
    for (const Case& c : cases) {
        SceneIG fresh;
        fresh.routines = &registry;
        // The replacement also discards the pointers given in SetUp, which is why the fresh scene
        // gets its routines first.
        scene = std::move(fresh);
        Object& object = AddObject(0, 0, 0);
        object.addedForces.push_back(Pushing(0, 10, c.decay));
        Play(c.frameTime);
        const Force& force = scene.objects[0].addedForces[0];
        EXPECT_GE(force.length, 0) << c.decay << " " << c.frameTime;
        EXPECT_GE(force.x, 0) << c.decay << " " << c.frameTime;
        const float x = scene.objects[0].x;
        // A second frame shows the decayed force at work: a flipped one would lower x.
        Play(0.1f);
        EXPECT_GE(scene.objects[0].x, x) << "moved backwards";
    }
}

}  // namespace
