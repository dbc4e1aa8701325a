#pragma once

// What the running scene asks of one loaded sound or opened music.
class AudioPlayer {
public:
    enum class Status { Stopped, Paused, Playing };

    virtual ~AudioPlayer() = default;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual Status GetStatus() const = 0;
};
