#pragma once

class Object;
class Sprite;

// Whether two live objects touch: their boxes overlap and, somewhere in the overlap, a pixel is
// solid in both current sprites. A rotating object is tested on a copy of its image turned by its
// direction, read from the object's top-left corner; outside that copy nothing is solid. Objects
// whose coordinates lie beyond ±2^30 never collide.
bool CheckCollision(const Object& a, const Object& b);
// The same test reading the pictures' pixels one by one, with no cache (the reference for tests
// and the benchmark).
bool CheckCollisionUncached(const Object& a, const Object& b);
// A new sprite whose picture is the sprite's picture turned `direction` degrees clockwise on
// screen, in a box just large enough; transparent where the turned picture does not reach.
Sprite RotatedSpriteCopy(const Sprite& sprite, int direction);
