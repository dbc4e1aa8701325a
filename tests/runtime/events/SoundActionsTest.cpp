/*
 * Checks the actions that play, pause, stop and resume sounds and music, both on numbered channels
 * and free of them. Most tests run single actions through the kit's EventsScene, then look at the
 * scene's channels, its error report, and the audio object's record of loaded files and count of
 * live sounds. Sound and music channels are two separate arrays under the same numbers. The test
 * of failing files takes the longer road instead: it loads images, then the scene, and runs whole
 * frames, because what it checks depends on when a scene is loaded.
 */
#include "EventsTestKit.h"

#include "model/Game.h"
#include "runtime/GameIG.h"
#include "runtime/Loading.h"
#include "runtime/RunEvents.h"

#include <gtest/gtest.h>

#include <algorithm>

using events_kit::EventsScene;
using events_kit::Params;
using events_kit::StatusOf;
using Status = AudioPlayer::Status;

namespace {

// Stopping or pausing a refused channel reports these same texts, although they speak of playing.
const char* const kSoundRefused = "Canal invalide pour jouer le son";
const char* const kMusicRefused = "Canal invalide pour jouer la musique";

TEST(SoundChannels, ChannelNumbers) {
    struct Case { const char* channel; int used; };   // -1: refused
    static const Case kCases[] = {
        {"0", 0}, {"15", 15}, {"2.9", 2}, {"-0.5", 0}, {"16", -1}, {"-1", -1}, {"1+", -1}, {"4294967298", -1},
    };
    // The number is cut toward zero before the range check, so "2.9" uses channel 2 and "-0.5"
    // channel 0. "1+" does not parse, and "4294967298" is 2 to the 32nd plus 2: wrapped to 32 bits
    // it would pass for channel 2, yet it must be refused.
    for (const Case& c : kCases) {
        // A new scene for each case, since a message already in the report is not added again and
        // would hide the next refusal.
        EventsScene s;
        s.Action("PlaySoundCanal", {"a.wav", c.channel});
        s.Action("PlayMusicCanal", {"m.ogg", c.channel});
        // Every channel is looked at, so a sound put on a wrong one fails as well as a missing
        // one.
        for (int channel = 0; channel < SceneIG::kChannelCount; ++channel) {
            EXPECT_EQ(s.scene.soundChannels[channel] != nullptr, channel == c.used) << c.channel << ' ' << channel;
            EXPECT_EQ(s.scene.musicChannels[channel] != nullptr, channel == c.used) << c.channel << ' ' << channel;
        }
        const ErrorReport& report = s.scene.data.errorReport;
        if (c.used >= 0) {
            EXPECT_TRUE(report.messages.empty()) << c.channel;
            continue;
        }
        // A refused play reads no file.
        EXPECT_TRUE(s.audio.loaded.empty()) << c.channel;
        ASSERT_EQ(report.messages, (std::vector<std::string>{kSoundRefused, kMusicRefused})) << c.channel;
        // Event numbers follow the order of the Action calls: 0 for the sound, 1 for the music.
        EXPECT_EQ(report.events, (std::vector<int>{0, 1}));
        EXPECT_EQ(report.levels, (std::vector<int>{1, 1}));
        EXPECT_EQ(report.objects, (std::vector<std::string>{"", ""}));
    }
}

TEST(SoundChannels, RefusalsAreReportedOncePerMessage) {
    EventsScene s;
    s.Action("StopSoundCanal", {"16"});
    s.Action("PauseSoundCanal", {"-3"});
    s.Action("StopMusicCanal", {"16"});
    EXPECT_EQ(s.scene.data.errorReport.messages, (std::vector<std::string>{kSoundRefused, kMusicRefused}));
    // The refused pause, call 1, has the same text as the refused stop, call 0, so only the first
    // is kept; the music refusal comes from call 2.
    EXPECT_EQ(s.scene.data.errorReport.events, (std::vector<int>{0, 2}));
}

TEST(SoundChannels, EmptyChannelIsLeftAlone) {
    EventsScene s;
    for (const char* code : {"StopSoundCanal", "PauseSoundCanal", "RePlaySoundCanal", "StopMusicCanal",
                             "PauseMusicCanal", "RePlayMusicCanal"}) {
        s.Action(code, {"3"});
    }
    EXPECT_TRUE(s.scene.data.errorReport.messages.empty());
    EXPECT_EQ(s.audio.live, 0);
}

// The sound a channel held is stopped before the next file loads, and freed.
TEST(SoundChannels, ReplacedSoundIsStoppedAndFreed) {
    EventsScene s;
    s.Action("PlaySoundCanal", {"a.wav", "3"});
    EXPECT_EQ(StatusOf(s.scene.soundChannels[3].get()), Status::Playing);
    EXPECT_EQ(s.audio.live, 1);
    s.Action("PlaySoundCanal", {"b.wav", "3"});
    // Still one: had the first sound been kept beside the new one, the count would be 2.
    EXPECT_EQ(s.audio.live, 1);
    EXPECT_EQ(s.scene.soundChannels[3]->fileName, "b.wav");
    s.Action("PlayMusicCanal", {"m.ogg", "3"});
    s.Action("PlayMusicCanal", {"n.ogg", "3"});
    EXPECT_EQ(s.audio.live, 2);

    s.Action("StopSoundCanal", {"3"});
    EXPECT_EQ(StatusOf(s.scene.soundChannels[3].get()), Status::Stopped);
    EXPECT_EQ(StatusOf(s.scene.musicChannels[3].get()), Status::Playing);   // music channel 3 is another channel
    // Playing again starts a stopped sound, and further down a paused music, without another file
    // being given.
    s.Action("RePlaySoundCanal", {"3"});
    EXPECT_EQ(StatusOf(s.scene.soundChannels[3].get()), Status::Playing);
    s.Action("PauseMusicCanal", {"3"});
    EXPECT_EQ(StatusOf(s.scene.musicChannels[3].get()), Status::Paused);
    s.Action("RePlayMusicCanal", {"3"});
    EXPECT_EQ(StatusOf(s.scene.musicChannels[3].get()), Status::Playing);
    s.Action("StopMusicCanal", {"3"});
    EXPECT_EQ(StatusOf(s.scene.musicChannels[3].get()), Status::Stopped);
    EXPECT_EQ(StatusOf(s.scene.soundChannels[3].get()), Status::Playing);
}

// The old sound is let go even though the new file fails, so nothing is live afterwards. The
// channel is not null but holds a sound that stays stopped, even when asked to play again, and the
// failure does not go to the error report.
TEST(SoundChannels, MissingFileGivesASilentSoundOnTheChannel) {
    EventsScene s;
    s.audio.failing = {"missing.wav"};
    s.Action("PlaySoundCanal", {"a.wav", "3"});
    s.Action("PlaySoundCanal", {"missing.wav", "3"});
    ASSERT_NE(s.scene.soundChannels[3], nullptr);
    EXPECT_EQ(StatusOf(s.scene.soundChannels[3].get()), Status::Stopped);
    EXPECT_EQ(s.audio.live, 0);
    s.Action("RePlaySoundCanal", {"3"});
    EXPECT_EQ(StatusOf(s.scene.soundChannels[3].get()), Status::Stopped);
    EXPECT_TRUE(s.scene.data.errorReport.messages.empty());
}

// A sound or music that does not load is asked of the disk once in a scene's life, not at every
// frame its action runs (each attempt opened and closed the audio device); the next scene load asks
// again, as the file may have been mended meanwhile.
TEST(FreeSounds, AFileThatFailsIsTriedOncePerSceneLoad) {
    EventsScene s;
    s.audio.failing = {"absent.wav", "absent.ogg"};
    Event playing;
    // "absent.wav" is asked for by a free sound and by a channel, so the single attempt expected
    // below also shows that both share the memory of the failure. "bon.wav" loads, and shows that
    // successful files are not held back.
    playing.actionCodes = {"PlaySound", "PlaySoundCanal", "PlayMusic", "PlayMusicCanal", "PlaySound"};
    playing.actionLocal.assign(5, false);
    playing.actionParameters = {{"absent.wav"}, {"absent.wav", "2"}, {"absent.ogg"}, {"absent.ogg", "3"}, {"bon.wav"}};
    Game game;
    game.scenes.emplace_back().events = {playing};
    GameIG images;
    ASSERT_TRUE(LoadImages(game, images));
    ASSERT_TRUE(LoadScene(game, 0, s.scene, s.window, images));

    constexpr int kFrames = 30;
    // Each call runs thirty frames and passes true for the first of them only, so a second call
    // begins like a newly entered scene.
    const auto frames = [&s, &game] {
        for (int frame = 0; frame < kFrames; ++frame) {
            RemoveFinishedSounds(s.scene);
            RunEvents(s.scene, s.input, s.view, s.window, frame == 0, s.compensation, game);
        }
    };
    const auto attempts = [&s](const char* file) { return std::count(s.audio.loaded.begin(), s.audio.loaded.end(), file); };
    const auto logged = [&s](const char* category, const std::string& line) { return s.Folder().LogCount(category, line); };

    frames();
    EXPECT_EQ(attempts("absent.wav"), 1);
    EXPECT_EQ(attempts("absent.ogg"), 1);
    EXPECT_EQ(attempts("bon.wav"), kFrames) << "a sound that loads is played at every frame";
    EXPECT_EQ(logged("Son", "N'a pas pu charger le son absent.wav"), 1);
    EXPECT_EQ(logged("Musique", "N'a pas pu ouvrir la musique absent.ogg"), 1);
    EXPECT_EQ(StatusOf(s.scene.soundChannels[2].get()), Status::Stopped);
    EXPECT_NE(s.scene.musicChannels[3], nullptr);

    // The audio record outlives the scene, so the counts below add up: one attempt from the first
    // load, one more after this one.
    s.scene.Reset();
    ASSERT_TRUE(LoadScene(game, 0, s.scene, s.window, images));
    frames();
    EXPECT_EQ(attempts("absent.wav"), 2);
    EXPECT_EQ(attempts("absent.ogg"), 2);
    EXPECT_EQ(logged("Son", "N'a pas pu charger le son absent.wav"), 2);

    // The scene load alone forgets the failures too.
    ASSERT_TRUE(LoadScene(game, 0, s.scene, s.window, images));
    frames();
    EXPECT_EQ(attempts("absent.wav"), 3);
}

TEST(FreeSounds, PlaySoundWritesItsLoadTimeIntoTheCompensation) {
    EventsScene s;
    s.audio.loadSeconds = {{"a.wav", 0.25}, {"b.wav", 0.5}, {"m.ogg", 2}};
    // A starting value that would show if load times were added to it: the first sound must leave
    // 0.25, not 9.25.
    s.compensation = 9;
    Event event;
    for (const char* file : {"a.wav", "b.wav"}) {
        event.actionCodes.push_back("PlaySound");
        event.actionLocal.push_back(false);
        event.actionParameters.push_back({file});
    }
    s.scene.events.push_back(event);
    // The two sounds are actions 0 and 1 of one event, run one at a time so that the compensation
    // can be read in between.
    s.RunAction(0, 0);
    EXPECT_FLOAT_EQ(s.compensation, 0.25f);
    s.RunAction(0, 1);
    EXPECT_FLOAT_EQ(s.compensation, 0.5f);   // replaced, not added
    // Music takes 2 seconds to load here, yet leaves the compensation as the last sound set it.
    s.Action("PlayMusic", {"m.ogg"});
    EXPECT_FLOAT_EQ(s.compensation, 0.5f);

    // Both sizes are asserted because the lines below index into the lists.
    ASSERT_EQ(s.scene.sounds.size(), 2u);
    ASSERT_EQ(s.scene.musics.size(), 1u);
    EXPECT_EQ(StatusOf(s.scene.sounds[1].get()), Status::Playing);
    EXPECT_EQ(s.scene.musics[0]->fileName, "m.ogg");
}

}  // namespace
