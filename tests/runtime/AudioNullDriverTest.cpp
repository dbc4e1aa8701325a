#include "RuntimeTestKit.h"

#include "runtime/AudioBackend.h"
#include "runtime/Music.h"
#include "runtime/SceneIG.h"
#include "runtime/Son.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

// Before OpenAL opens its device: without a sound card it must use the null driver, not ALSA.
const bool kNullDriver = (setenv("ALSOFT_DRIVERS", "null", 0), true);

using Status = AudioPlayer::Status;

// A sine tone of `seconds`, written in the format the extension names.
std::string WriteTone(const std::filesystem::path& folder, const std::string& name, float seconds) {
    std::vector<sf::Int16> samples(static_cast<std::size_t>(44100 * seconds));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<sf::Int16>(8000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / 44100));
    }
    sf::SoundBuffer buffer;
    EXPECT_TRUE(buffer.loadFromSamples(samples.data(), samples.size(), 1, 44100));
    const std::string path = (folder / name).string();
    EXPECT_TRUE(buffer.saveToFile(path)) << path;
    return path;
}

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 10) {
        if (done()) return true;
        sf::sleep(sf::milliseconds(10));
    }
    return done();
}

TEST(AudioNullDriver, SoundAndMusicPlayPauseAndStop) {
    ASSERT_TRUE(kNullDriver);
    kit::ScopedFolder folder;
    const std::string wav = WriteTone(folder.Path(), "tone.wav", 2.0f);
    const std::string ogg = WriteTone(folder.Path(), "tone.ogg", 2.0f);
    AudioBackend& audio = SfmlAudioBackend();

    Son sound(wav, audio);
    Music music(ogg, audio);
    EXPECT_EQ(sound.GetStatus(), Status::Playing);
    EXPECT_EQ(music.GetStatus(), Status::Playing);
    sound.Pause();
    music.Pause();
    EXPECT_EQ(sound.GetStatus(), Status::Paused);
    EXPECT_EQ(music.GetStatus(), Status::Paused);
    sound.Play();
    music.Play();
    sound.Stop();
    music.Stop();
    EXPECT_EQ(sound.GetStatus(), Status::Stopped);
    EXPECT_EQ(music.GetStatus(), Status::Stopped);

    Son missing("nothing.wav", audio);
    EXPECT_EQ(missing.GetStatus(), Status::Stopped);
    EXPECT_EQ(folder.LogCount("Son", "N'a pas pu charger le son nothing.wav"), 1);
}

// Projects written on Windows name their sounds with '\\' as the separator, like their pictures.
TEST(AudioNullDriver, WindowsPathsPlay) {
    kit::ScopedFolder folder;
    std::filesystem::create_directories(folder.Path() / "sons" / "fond");
    WriteTone(folder.Path() / "sons", "a.wav", 2.0f);
    WriteTone(folder.Path() / "sons" / "fond", "b.ogg", 2.0f);
    AudioBackend& audio = SfmlAudioBackend();

    Son sound("sons\\a.wav", audio);
    Music music("sons\\fond\\b.ogg", audio);
    EXPECT_EQ(sound.GetStatus(), Status::Playing);
    EXPECT_EQ(music.GetStatus(), Status::Playing);
    EXPECT_EQ(sound.fileName, "sons\\a.wav") << "the name stays as the game gives it";
    EXPECT_EQ(folder.Log().find("N'a pas pu"), std::string::npos) << folder.Log();
}

// Runs `body` on its own thread. One that has not finished in time cannot be stopped from here:
// the case is named and the program ends, rather than leaving the test to its time-out.
void WithinSeconds(int seconds, const std::string& what, const std::function<void()>& body) {
    std::packaged_task<void()> task(body);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    if (done.wait_for(std::chrono::seconds(seconds)) == std::future_status::timeout) {
        std::fprintf(stderr, "%s: still opening after %d s\n", what.c_str(), seconds);
        std::fflush(stderr);
        std::_Exit(1);
    }
    worker.join();
    done.get();
}

// Names that are no sound file: a folder (the decoder used to spin on it for ever), a named pipe
// (opening it waits for a writer that never comes), a missing file. Each gives the silent, stopped
// sound or music and one log line, at once.
TEST(AudioNullDriver, NamesThatAreNoFileGiveASilentStoppedTrack) {
    kit::ScopedFolder folder;
    std::filesystem::create_directories(folder.Path() / "dossier");
    std::filesystem::create_directories(folder.Path() / "jeu");
    ASSERT_EQ(mkfifo((folder.Path() / "tube.wav").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((folder.Path() / "tube.ogg").c_str(), 0600), 0);
    const std::string kNames[] = {
        "dossier", "dossier/", "sons\\..\\dossier", "/etc", ".", "..",
        "jeu/.",   // what a portable project's "." and ".." become
        "", "absent.wav", "tube.wav", "tube.ogg",
    };
    AudioBackend& audio = SfmlAudioBackend();
    for (const std::string& name : kNames) {
        SCOPED_TRACE("\"" + name + "\"");
        WithinSeconds(10, "Son(\"" + name + "\")", [&] {
            Son sound(name, audio);
            EXPECT_EQ(sound.GetStatus(), Status::Stopped);
            sound.Play();
            EXPECT_EQ(sound.GetStatus(), Status::Stopped);
        });
        EXPECT_EQ(folder.LogCount("Son", "N'a pas pu charger le son " + name), 1);
        WithinSeconds(10, "Music(\"" + name + "\")", [&] {
            Music music(name, audio);
            EXPECT_EQ(music.GetStatus(), Status::Stopped);
            music.Play();
            EXPECT_EQ(music.GetStatus(), Status::Stopped);
        });
        EXPECT_EQ(folder.LogCount("Musique", "N'a pas pu ouvrir la musique " + name), 1);
    }
}

TEST(AudioNullDriver, ShortSoundEndsAndLeavesTheSceneWhileChannelsStopWithTheScene) {
    kit::ScopedFolder folder;
    const std::string blip = WriteTone(folder.Path(), "blip.wav", 0.05f);
    const std::string ogg = WriteTone(folder.Path(), "long.ogg", 5.0f);
    SceneIG scene;
    scene.sounds.push_back(std::make_unique<Son>(blip, *scene.audio));
    EXPECT_TRUE(WaitFor([&] { return scene.sounds[0]->GetStatus() == Status::Stopped; }, 5000));
    RemoveFinishedSounds(scene);
    EXPECT_TRUE(scene.sounds.empty());

    scene.musicChannels[2] = std::make_unique<Music>(ogg, *scene.audio);
    EXPECT_EQ(scene.musicChannels[2]->GetStatus(), Status::Playing);
    scene.Reset();   // used to leave the channel playing out of reach
    EXPECT_FALSE(scene.musicChannels[2]);
}

}  // namespace
