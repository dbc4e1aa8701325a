#pragma once

// For the process start-up benchmark's children: the monotonic clock, and the idle handler that
// prints it and ends the process at the first idle event (what follows is not start-up).

#include <wx/event.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

inline long long MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline void ReportFirstIdle(wxIdleEvent&) {
    std::printf("%lld\n", MonotonicNs());
    std::fflush(stdout);
    std::_Exit(0);
}
