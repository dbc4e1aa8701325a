#pragma once

// One force on an object: the Cartesian form (x, y) and the polar form (angle in degrees, length)
// are rewritten from each other by the two conversions; decay shrinks the length per second.
// A plain record: whoever writes one form calls the matching conversion before the force is used.
struct Force {
    float x = 0;
    float y = 0;
    float decay = 0;
    float angle = 0;   // degrees: 0 along +x, 90 along +y (down on screen)
    float length = 0;

    // x and y from angle and length.
    void ComputeForceXY();
    // angle and length from x and y; decay unchanged. The length comes from the fast inverse
    // square root and lies slightly below the exact value, which game behaviour depends on.
    void ComputeForceAngleLength();
    // Each half of the above alone, for a reader that needs only one (an arc tangent costs more
    // than the rest of reading a force).
    void ComputeForceAngle();
    void ComputeForceLength();
};
