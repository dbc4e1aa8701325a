#pragma once

#include "runtime/AudioPlayer.h"

#include <memory>
#include <string>

class AudioBackend;

// A music streamed from its file that starts playing as soon as it is opened. A file that cannot
// be opened gives a silent music whose status is Stopped (logged under "Musique").
class Music {
public:
    Music(const std::string& file, AudioBackend& audio);
    virtual ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    void Play();
    void Pause();
    void Stop();
    AudioPlayer::Status GetStatus() const;

    const std::string fileName;

private:
    std::unique_ptr<AudioPlayer> m_player;   // null when the file could not be opened
};
