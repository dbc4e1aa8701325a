/*
 * Checks a scene's own bookkeeping: defaults, error reports, draw order, per-frame data, sound
 * lifetimes, moves, texts and timers. A scene holds plain pointers to its audio backend and clock,
 * so the tests declare those before the scene and they outlive it. kit::FakeAudio serves to see
 * what a sound's status leads to, and WatchedAudio to count the players still alive. Tests that
 * look at the log open a kit::ScopedFolder before causing the entries.
 */
#include "RuntimeTestKit.h"

#include "runtime/InputState.h"
#include "runtime/ManualTimeSource.h"
#include "runtime/NullRenderTarget.h"
#include "runtime/SceneIG.h"

#include <SFML/Graphics/View.hpp>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Status = AudioPlayer::Status;

// Fixture whose scene plays through a fake backend. The order of the members matters: audio comes
// before scene, so the scene and its sounds are destroyed while the backend still exists. The
// references AddSound and AddMusic return stay valid when more are added, since the lists hold
// pointers to heap objects, but they dangle once the scene drops the sound.
class SceneWithFakeAudio : public ::testing::Test {
protected:
    void SetUp() override { scene.audio = &audio; }
    Son& AddSound(const std::string& file) {
        scene.sounds.push_back(std::make_unique<Son>(file, audio));
        return *scene.sounds.back();
    }
    Music& AddMusic(const std::string& file) {
        scene.musics.push_back(std::make_unique<Music>(file, audio));
        return *scene.musics.back();
    }
    kit::FakeAudio audio;
    SceneIG scene;
};

TEST(SceneIG, StartsEmptyWithInitialFrameData) {
    SceneIG scene;
    EXPECT_TRUE(scene.objects.empty() && scene.events.empty() && scene.sounds.empty() && scene.texts.empty());
    EXPECT_TRUE(scene.data.errorReport.messages.empty());
    EXPECT_EQ(scene.data.backgroundRed, 125);
    EXPECT_EQ(scene.data.frameTime, 0);
    // An unused channel is a null pointer, not a stopped sound, so code must test it before
    // calling it.
    for (const auto& channel : scene.soundChannels) EXPECT_FALSE(channel);
    for (const auto& channel : scene.musicChannels) EXPECT_FALSE(channel);
}

TEST(SceneIG, ErrorReportKeepsOneEntryPerMessage) {
    kit::ScopedFolder folder;
    SceneIG scene;
    scene.data.errorReport.AddError("m", "img", "obj", 3, 1);
    // The message text alone is the key: a different image, object and event do not make a second
    // entry. The details of the first call are kept, and the log is written once too.
    scene.data.errorReport.AddError("m", "other", "x", 4, 2);
    ASSERT_EQ(scene.data.errorReport.messages.size(), 1u);
    EXPECT_EQ(scene.data.errorReport.images[0], "img");
    EXPECT_EQ(folder.LogCount("Erreur reportée", "m"), 1);
    EXPECT_EQ(folder.LogCount("     concernant", "Image : img, Objet :obj, Event n°3"), 1);
}

TEST(SceneIG, SortsLiveObjectsByAscendingPlane) {
    SceneIG scene;
    // Indices 0 to 3 get planes 2, -1, 2 and 0. The expected order is 99 (-50), 1 (-1), 3 (0),
    // then 0 and 2 on plane 2. Entry 99 matches no object of the scene, so it can only be placed
    // by the plane it carries.
    for (int plane : {2, -1, 2, 0}) {
        Object object;
        object.plane = plane;
        scene.objects.push_back(object);
    }
    std::vector<DrawOrderEntry> order{{99, -50}};   // kept: the list is appended to, then sorted
    scene.SortObjectsByPlane(order);
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[0].objectIndex, 99);
    EXPECT_EQ(order[1].objectIndex, 1);
    EXPECT_EQ(order[2].objectIndex, 3);
    // Objects 0 and 2 share plane 2 and their relative order is not promised, so they are compared
    // as a sorted pair.
    std::vector<int> last{order[3].objectIndex, order[4].objectIndex};
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, (std::vector<int>{0, 2}));
}

TEST(SceneIG, MouseAndViewAreTruncatedTowardZero) {
    // Truncation differs from floor for negative edges: -0.7 gives 0, not -1, and -5.5 gives -5,
    // not -6. Converting a float beyond the range of int is undefined in C++, hence the limits
    // expected for 3e30. The mouse is copied as it is, without adding the view.
    struct Case { float left, top; int viewLeft, viewTop; };
    const Case cases[] = {
        {-0.7f, 12.9f, 0, 12},
        {200.0f, -5.5f, 200, -5},
        {3e30f, -3e30f, 2147483647, -2147483647 - 1},   // saturates instead of overflowing
    };
    for (const Case& c : cases) {
        SceneIG scene;
        InputState input;
        input.mouseX = 15;
        input.mouseY = -4;
        sf::View view(sf::FloatRect(c.left, c.top, 640, 480));
        scene.UpdateMouseAndView(input, view);
        EXPECT_EQ(scene.data.viewLeft, c.viewLeft) << c.left;
        EXPECT_EQ(scene.data.viewTop, c.viewTop) << c.top;
        EXPECT_EQ(scene.data.mouseX, 15);
        EXPECT_EQ(scene.data.mouseY, -4);
    }
}

TEST(SceneIG, FrameTimeIsNeverNegativeAndUsesUpTheCompensation) {
    // The result is measured minus compensation, floored at 0: 0.5 - 0.2 = 0.3, while 0.016 - 0.2
    // gives 0. The same value goes to the caller's variable, whose 123 must be overwritten, and to
    // the scene. Compensation returns to 0 even when it exceeded the frame, so no remainder
    // carries over to the next one.
    struct Case { float measured, compensation, frameTime; };
    const Case cases[] = {
        {0.016f, 0.0f, 0.016f},
        {0.5f, 0.2f, 0.3f},
        {0.016f, 0.2f, 0.0f},   // a stale compensation larger than the frame
        {-1.0f, 0.0f, 0.0f},    // a clock that went back
    };
    for (const Case& c : cases) {
        SceneIG scene;
        float frameTime = 123, compensation = c.compensation;
        scene.UpdateFrameTime(frameTime, compensation, c.measured);
        EXPECT_FLOAT_EQ(frameTime, c.frameTime);
        EXPECT_FLOAT_EQ(scene.data.frameTime, c.frameTime);
        EXPECT_EQ(compensation, 0);
    }
}

// A new sound is already playing, so a.wav and n.ogg need no call. b.wav and c.wav are neighbours
// on purpose: a loop that steps forward after erasing would skip the second. The survivors keep
// their order.
TEST_F(SceneWithFakeAudio, RemovesEveryStoppedSoundInOneCallAndKeepsPausedOnes) {
    AddSound("a.wav");
    AddSound("b.wav").Stop();
    AddSound("c.wav").Stop();
    AddSound("d.wav").Pause();
    AddMusic("m.ogg").Stop();
    AddMusic("n.ogg");
    RemoveFinishedSounds(scene);
    ASSERT_EQ(scene.sounds.size(), 2u);
    EXPECT_EQ(scene.sounds[0]->fileName, "a.wav");
    EXPECT_EQ(scene.sounds[1]->fileName, "d.wav");
    ASSERT_EQ(scene.musics.size(), 1u);
    EXPECT_EQ(scene.musics[0]->fileName, "n.ogg");
}

TEST_F(SceneWithFakeAudio, StopAllSoundsEmptiesTheListsButNotTheChannels) {
    for (const char* f : {"1.ogg", "2.ogg", "3.ogg"}) AddMusic(f);
    for (const char* f : {"1.wav", "2.wav"}) AddSound(f);
    // A channel is a separate owner from the lists, so its music must still exist and still be
    // playing after the call.
    scene.musicChannels[3] = std::make_unique<Music>("channel.ogg", audio);
    scene.StopAllSounds();
    EXPECT_TRUE(scene.sounds.empty());
    EXPECT_TRUE(scene.musics.empty());
    ASSERT_TRUE(scene.musicChannels[3]);
    EXPECT_EQ(scene.musicChannels[3]->GetStatus(), Status::Playing);
}

// Observes whether a player is still alive and what it was last told.
class WatchedAudio : public AudioBackend {
public:
    // Counts itself in the backend's alive from construction to destruction. It keeps a reference
    // to that counter, so the backend must outlive its players.
    struct Player : AudioPlayer {
        explicit Player(int& alive) : alive(alive) { ++alive; }
        ~Player() override { --alive; }
        void Play() override { status = Status::Playing; }
        void Pause() override { status = Status::Paused; }
        void Stop() override { status = Status::Stopped; }
        Status GetStatus() const override { return status; }
        int& alive;
        Status status = Status::Stopped;
    };
    std::unique_ptr<AudioPlayer> LoadSound(const std::string&) override { return std::make_unique<Player>(alive); }
    std::unique_ptr<AudioPlayer> OpenMusic(const std::string&) override { return std::make_unique<Player>(alive); }
    int alive = 0;
};

TEST(SceneIG, ResetMoveAndDestructionFreeEverySoundChannelsIncluded) {
    WatchedAudio audio;
    // Puts one player in each of the four places a scene owns sounds: both lists and both channel
    // arrays. The count is therefore 4 after a fill, and a place that was forgotten would leave it
    // above 0.
    auto fill = [&audio](SceneIG& scene) {
        scene.audio = &audio;
        scene.sounds.push_back(std::make_unique<Son>("a.wav", audio));
        scene.musics.push_back(std::make_unique<Music>("a.ogg", audio));
        scene.soundChannels[0] = std::make_unique<Son>("b.wav", audio);
        scene.musicChannels[15] = std::make_unique<Music>("b.ogg", audio);
    };
    {
        SceneIG scene;
        fill(scene);
        EXPECT_EQ(audio.alive, 4);
        scene.Reset();
        EXPECT_EQ(audio.alive, 0);
        EXPECT_EQ(scene.audio, &audio);   // the seams stay
        fill(scene);
        scene = SceneIG();   // the scene editor's reset
        EXPECT_EQ(audio.alive, 0);
        // Filled once more so that the end of the block tests the destructor; the count is read
        // after it.
        fill(scene);
    }
    EXPECT_EQ(audio.alive, 0);
}

// Objects point at a report that lives inside the scene, so its address changes when the scene
// moves. A plain memberwise move would leave them pointing into the source. Both the move
// constructor and the move assignment must redirect live objects and models alike.
TEST(SceneIG, MovingKeepsObjectsPointingAtTheirOwnReport) {
    SceneIG source;
    Object object;
    object.errorReport = &source.data.errorReport;
    source.objects.push_back(object);
    source.objectModels.push_back(object);
    SceneIG moved(std::move(source));
    EXPECT_EQ(moved.objects[0].errorReport, &moved.data.errorReport);
    EXPECT_EQ(moved.objectModels[0].errorReport, &moved.data.errorReport);
    SceneIG assigned;
    assigned = std::move(moved);
    EXPECT_EQ(assigned.objects[0].errorReport, &assigned.data.errorReport);
    // The object has no animation, so sprite 7 cannot be set and an error is reported; it must
    // land in the report of the scene that now owns the object.
    assigned.objects[0].SetSprite(7);
    EXPECT_EQ(assigned.data.errorReport.messages.size(), 1u);
}

TEST_F(SceneWithFakeAudio, SoundThatCannotBeLoadedIsSilentStoppedAndLogged) {
    kit::ScopedFolder folder;
    // One entry makes both the sound and the music of that name fail. The objects are still
    // created and listed, but read as stopped, so the ordinary clean-up removes them without a
    // special case.
    audio.failing.insert("missing.wav");
    AddSound("missing.wav");
    AddMusic("missing.wav");
    EXPECT_EQ(scene.sounds[0]->GetStatus(), Status::Stopped);
    EXPECT_EQ(folder.LogCount("Son", "N'a pas pu charger le son missing.wav"), 1);
    EXPECT_EQ(folder.LogCount("Musique", "N'a pas pu ouvrir la musique missing.wav"), 1);
    RemoveFinishedSounds(scene);
    EXPECT_TRUE(scene.sounds.empty() && scene.musics.empty());
}

// DrawTexts empties the queue itself, whatever the target does with the texts; otherwise those of
// earlier frames would pile up.
TEST(SceneIG, TextsAreDroppedAfterTheFrameEvenWithoutDrawing) {
    SceneIG scene;
    scene.texts.push_back({"Score", 1, 2});
    NullRenderTarget target;
    scene.DrawTexts(target);
    EXPECT_TRUE(scene.texts.empty());
    scene.DrawTexts(target);   // an empty queue draws nothing
    EXPECT_TRUE(scene.texts.empty());
}

TEST(SceneIG, TimersReadTheSceneClock) {
    ManualTimeSource clock;
    SceneIG scene;
    // Set before NewTimer, so that the timer reads this clock. The clock moves only through
    // Advance, which makes the times exact: after Restart the timer shows 0.25, not 1.75.
    scene.timeSource = &clock;
    SceneTimer timer = scene.NewTimer();
    clock.Advance(1.5);
    EXPECT_FLOAT_EQ(timer.ElapsedSeconds(), 1.5f);
    timer.Restart();
    clock.Advance(0.25);
    EXPECT_FLOAT_EQ(timer.ElapsedSeconds(), 0.25f);
}

}  // namespace
