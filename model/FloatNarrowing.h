#pragma once

#include <cfloat>
#include <cmath>

// double -> float that saturates to ±infinity instead of the undefined out-of-range conversion
// (a force that keeps growing, or a long sum of big forces, can pass FLT_MAX).
inline float NarrowToFloat(double value) {
    if (value > FLT_MAX) {
        return HUGE_VALF;
    }
    if (value < -FLT_MAX) {
        return -HUGE_VALF;
    }
    return static_cast<float>(value);
}
