#pragma once

#include "runtime/AudioPlayer.h"

#include <memory>
#include <string>

class AudioBackend;

// A sound read whole into memory that starts playing as soon as it is made. A file that cannot be
// read gives a silent sound whose status is Stopped (logged under "Son").
class Son {
public:
    Son(const std::string& file, AudioBackend& audio);
    virtual ~Son();
    Son(const Son&) = delete;
    Son& operator=(const Son&) = delete;

    void Play();
    void Pause();
    void Stop();
    AudioPlayer::Status GetStatus() const;

    const std::string fileName;

private:
    std::unique_ptr<AudioPlayer> m_player;   // null when the file could not be read
};
