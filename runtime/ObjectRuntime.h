#pragma once

class Object;
class Sprite;

// Runtime helpers over an object's animations. The frame operations themselves (SetSprite,
// SetAnimation, UpdateSprite, DrawObject, GetWidth, GetHeight, GetCurrentSprite, ClearAnimations)
// are members of Object, defined in this library.

// The sprite the object shows now, or null when the image does not exist.
const Sprite* CurrentSprite(const Object& object);

// The frame update with a given reading of the animation clock (seconds): advances the image,
// loops, places the sprite. Returns true when the clock must be restarted. UpdateSprite() calls it
// with the object's animation clock (animationElapsed); tests call it with readings of their own.
bool UpdateSpriteWithClock(Object& object, float clockSeconds);

