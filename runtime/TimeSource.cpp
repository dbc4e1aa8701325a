/*
 * Reads the steady clock, which changes to the system time do not affect, through one shared
 * instance.
 */
#include "runtime/TimeSource.h"

#include <chrono>

namespace {

class SteadyClock : public TimeSource {
public:
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

}  // namespace

const TimeSource& SteadyTimeSource() {
    static const SteadyClock clock;
    return clock;
}
