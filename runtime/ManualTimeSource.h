#pragma once

#include "runtime/TimeSource.h"

// A clock that moves only when told to.
class ManualTimeSource : public TimeSource {
public:
    double Now() const override { return m_now; }
    // Negative steps are ignored: time never goes back.
    void Advance(double seconds) {
        if (seconds > 0) m_now += seconds;
    }

private:
    double m_now = 0;
};
