#include "Force.h"

#include "FloatNarrowing.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Games were tuned with this value of pi, not the full-precision one.
constexpr double kPi = 3.14159265;
constexpr double kDegreesPerRadian = 57.29577957855229;

// Square root through two Newton steps of the classic fast inverse square root.
float FastSquareRoot(float d) {
    std::int32_t bits = 0;
    std::memcpy(&bits, &d, sizeof bits);
    // Unsigned arithmetic: a NaN with its sign bit set must not overflow a signed int.
    bits = static_cast<std::int32_t>(0x5f3759dfu - static_cast<std::uint32_t>(bits >> 1));
    float e = 0;
    std::memcpy(&e, &bits, sizeof e);
    for (int step = 0; step < 2; ++step) {
        e = NarrowToFloat(e * (1.5 - 0.5 * d * e * e));
    }
    return d * e;
}

}  // namespace

void Force::ComputeForceXY() {
    const double r = static_cast<double>(angle) * kPi / 180.0;
    x = NarrowToFloat(std::cos(r) * static_cast<double>(length));
    y = NarrowToFloat(std::sin(r) * static_cast<double>(length));
}

void Force::ComputeForceAngleLength() {
    ComputeForceAngle();
    ComputeForceLength();
}

void Force::ComputeForceAngle() {
    angle = NarrowToFloat(std::atan2(static_cast<double>(y), static_cast<double>(x)) * kDegreesPerRadian);
}

void Force::ComputeForceLength() {
    const float d = x * x + y * y;
    length = FastSquareRoot(d);
}
