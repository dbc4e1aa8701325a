/*
 * Implements the audio interfaces with SFML. The backend turns a file name into a checked path,
 * builds a player and returns it only if the file loaded; a null pointer is the one sign of
 * failure. Sounds are decoded whole into memory, while musics are streamed from their file as they
 * play. Callers see only the abstract player and its three states.
 */
#include "runtime/AudioBackend.h"

#include "model/ResourcePaths.h"
#include "runtime/AudioPlayer.h"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

namespace {

AudioPlayer::Status FromSfml(sf::SoundSource::Status status) {
    switch (status) {
        case sf::SoundSource::Stopped: return AudioPlayer::Status::Stopped;
        case sf::SoundSource::Paused: return AudioPlayer::Status::Paused;
        case sf::SoundSource::Playing: return AudioPlayer::Status::Playing;
    }
    // Reached only by a value outside the three above, which then counts as stopped.
    return AudioPlayer::Status::Stopped;
}

class SfmlSound : public AudioPlayer {
public:
    bool Load(const std::string& file) {
        if (!m_buffer.loadFromFile(file)) return false;
        // Attached only after a successful load; the sound keeps a pointer to the buffer and
        // copies no samples.
        m_sound.setBuffer(m_buffer);
        return true;
    }
    void Play() override { m_sound.play(); }
    void Pause() override { m_sound.pause(); }
    void Stop() override { m_sound.stop(); }
    Status GetStatus() const override { return FromSfml(m_sound.getStatus()); }

private:
    // The sound refers to the buffer: declared first, destroyed last.
    sf::SoundBuffer m_buffer;
    sf::Sound m_sound;
};

class SfmlMusic : public AudioPlayer {
public:
    // Only opens the file: it is read during playback, so it must stay available until the music
    // ends.
    bool Open(const std::string& file) { return m_music.openFromFile(file); }
    void Play() override { m_music.play(); }
    void Pause() override { m_music.pause(); }
    void Stop() override { m_music.stop(); }
    Status GetStatus() const override { return FromSfml(m_music.getStatus()); }

private:
    sf::Music m_music;
};

// Games name their files with either separator. Only a regular file reaches the decoders: a
// folder made them spin for ever and a named pipe blocked the opening.
bool OpenablePath(const std::string& file, std::string& path) {
    path = WithForwardSlashes(file);
    // The converted path is written even when this is false; callers use it only on true.
    return IsRegularFile(path);
}

class SfmlBackend : public AudioBackend {
public:
    std::unique_ptr<AudioPlayer> LoadSound(const std::string& file) override {
        std::string path;
        if (!OpenablePath(file, path)) return nullptr;
        // Held by pointer so that its address stays fixed, since the sound inside refers to the
        // buffer beside it.
        auto sound = std::make_unique<SfmlSound>();
        if (!sound->Load(path)) return nullptr;
        return sound;
    }
    std::unique_ptr<AudioPlayer> OpenMusic(const std::string& file) override {
        std::string path;
        if (!OpenablePath(file, path)) return nullptr;
        auto music = std::make_unique<SfmlMusic>();
        if (!music->Open(path)) return nullptr;
        return music;
    }
};

}  // namespace

AudioBackend& SfmlAudioBackend() {
    // One backend for the whole process, built at the first call.
    static SfmlBackend backend;
    return backend;
}
