#pragma once

class TimeSource;

// A named timer's clock: seconds since it was started or last restarted, read from a time source.
class SceneTimer {
public:
    // Starts now.
    explicit SceneTimer(const TimeSource& source);

    void Restart();
    float ElapsedSeconds() const;

private:
    const TimeSource* m_source;   // not owned; time sources live for the whole program or test
    double m_start;
};
