#pragma once

#include "runtime/AudioPlayer.h"

#include <memory>
#include <string>

// What a sound and a music share: the file they came from and a player that starts at once. A file
// that could not be read leaves no player: the track is silent and its status is Stopped.
class AudioTrack {
public:
    virtual ~AudioTrack();
    AudioTrack(const AudioTrack&) = delete;
    AudioTrack& operator=(const AudioTrack&) = delete;

    void Play();
    void Pause();
    void Stop();
    AudioPlayer::Status GetStatus() const;

    const std::string fileName;

protected:
    // Starts `player` when there is one.
    AudioTrack(const std::string& file, std::unique_ptr<AudioPlayer> player);

private:
    std::unique_ptr<AudioPlayer> m_player;   // null when the file could not be read
};
