#pragma once

// One force on an object: the Cartesian form (x, y) and the polar form (angle in degrees, length)
// are rewritten from each other by the two conversions; decay shrinks the length per second.
struct Force {
    float x = 0;
    float y = 0;
    float decay = 0;
    float angle = 0;
    float length = 0;

    void ComputeForceXY();
    void ComputeForceAngleLength();
};
