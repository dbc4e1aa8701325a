// The editor's audio backend, a module opened at the first sound. This program links the editor's
// loader and not SFML audio, as the editor does.
#include "app/AudioModule.h"
#include "runtime/AudioBackend.h"
#include "runtime/AudioPlayer.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Before OpenAL opens its device: without a sound card it must use the null driver, not ALSA.
const bool kNullDriver = (setenv("ALSOFT_DRIVERS", "null", 0), true);

bool Mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(library) != std::string::npos) return true;
    return false;
}

void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// One second of a 440 Hz tone, 16-bit mono PCM at 22050 Hz.
std::string WriteTone(const std::string& path) {
    const std::uint32_t rate = 22050, samples = rate;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    Put(out, 36 + samples * 2, 4);
    out << "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out << "data";
    Put(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        Put(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(6.2831853 * 440 * i / rate))), 2);
    return path;
}

// Runs `command` and returns what it printed.
std::string Output(const std::string& command) {
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
        pclose(pipe);
    }
    return text;
}

}  // namespace

// SFML audio and OpenAL come in with the first sound, not before; sounds and musics then play.
TEST(AudioModule, OpensAtTheFirstSoundAndPlays) {
    ASSERT_TRUE(kNullDriver);
    AudioBackend& audio = SfmlAudioBackend();
    EXPECT_FALSE(Mapped("libsfml-audio")) << "loaded before any sound";
    EXPECT_FALSE(Mapped("libopenal"));

    const std::string folder = std::filesystem::temp_directory_path() / ("orvella-audio-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string wav = WriteTone(folder + "/tone.wav");
    std::unique_ptr<AudioPlayer> sound = audio.LoadSound(wav);
    ASSERT_TRUE(sound);
    EXPECT_TRUE(Mapped("liborvella_audio.so"));
    EXPECT_TRUE(Mapped("libsfml-audio"));
    sound->Play();
    EXPECT_EQ(sound->GetStatus(), AudioPlayer::Status::Playing);
    sound->Stop();
    EXPECT_EQ(sound->GetStatus(), AudioPlayer::Status::Stopped);

    std::unique_ptr<AudioPlayer> music = audio.OpenMusic(wav);
    ASSERT_TRUE(music);
    music->Play();
    EXPECT_EQ(music->GetStatus(), AudioPlayer::Status::Playing);
    music->Stop();
    // The module's checks hold: a folder or a missing file is no sound.
    EXPECT_FALSE(audio.LoadSound(folder));
    EXPECT_FALSE(audio.OpenMusic(folder + "/absent.ogg"));
    std::filesystem::remove_all(folder);
}

TEST(AudioModule, AModuleThatCannotBeOpenedSaysWhy) {
    // What may lie under the module's name: each is refused with a reason, none blocks.
    const std::string folder = std::filesystem::temp_directory_path() / ("orvella-module-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder + "/dossier.so");
    ASSERT_EQ(mkfifo((folder + "/tube.so").c_str(), 0600), 0);
    std::ofstream(folder + "/vide.so");
    std::ofstream(folder + "/texte.so") << "ceci n'est pas une bibliothèque\n";
    std::ofstream(folder + "/enorme.so");
    std::filesystem::resize_file(folder + "/enorme.so", 3ull << 30);   // sparse: no disk used
    struct Case {
        std::string path;
        const char* why;
        const char* says;
    } const kCases[] = {
        {"/nonexistent/liborvella_audio.so", "no such file", "introuvable"},
        {"libm.so.6", "a library without the entry", ""},
        {folder + "/dossier.so", "a folder", "n'est pas un fichier ordinaire"},
        {folder + "/tube.so", "a named pipe", "n'est pas un fichier ordinaire"},
        {folder + "/vide.so", "an empty file", ""},
        {folder + "/texte.so", "a text file", ""},
        {folder + "/enorme.so", "a huge file of zeros", ""},
    };
    for (const Case& c : kCases) {
        std::string error;
        EXPECT_EQ(OpenAudioModule(c.path, error), nullptr) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.why << ": " << error;
    }
    std::filesystem::remove_all(folder);
}

// The editor program starts without SFML audio and OpenAL.
TEST(AudioModule, TheEditorDoesNotLinkSfmlAudio) {
    const std::string needed = Output("readelf -d '" ORVELLA_EDITOR_PROGRAM "'");
    ASSERT_NE(needed.find("NEEDED"), std::string::npos) << needed;
    EXPECT_EQ(needed.find("libsfml-audio"), std::string::npos) << needed;
    EXPECT_EQ(needed.find("libopenal"), std::string::npos) << needed;
}
