#pragma once

// Where the running scene reads the time for its timers and sound compensation. The real one is a
// monotonic clock; tests and the golden harness use a manual one.
class TimeSource {
public:
    virtual ~TimeSource() = default;
    // Seconds since an arbitrary fixed origin; never goes back.
    virtual double Now() const = 0;
};

// The process-wide monotonic clock.
const TimeSource& SteadyTimeSource();
