#pragma once

// A placement's x or y as the scene editor's dialogs show it: truncated toward zero. A value from a
// file may be huge, infinite or NaN; it is clamped to the int range (NaN shows as 0) before the
// conversion, which would otherwise be undefined.

#include <climits>
#include <cmath>

inline int ShownCoordinate(float value) {
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(value);
}
