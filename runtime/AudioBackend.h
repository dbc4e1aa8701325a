#pragma once

#include <memory>
#include <string>

class AudioPlayer;

// Makes the players of sounds (read whole into memory) and musics (streamed from their file).
// The real one is SFML's; tests replace it. A file that cannot be read gives null.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::unique_ptr<AudioPlayer> LoadSound(const std::string& file) = 0;
    virtual std::unique_ptr<AudioPlayer> OpenMusic(const std::string& file) = 0;
};

// The process-wide SFML backend (OpenAL).
AudioBackend& SfmlAudioBackend();
