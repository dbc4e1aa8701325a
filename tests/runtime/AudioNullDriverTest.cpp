#include "RuntimeTestKit.h"

#include "runtime/AudioBackend.h"
#include "runtime/Music.h"
#include "runtime/SceneIG.h"
#include "runtime/Son.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/System/Sleep.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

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
