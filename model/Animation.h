#pragma once

#include "Sprite.h"

#include <string>
#include <vector>

// One animation of an object: per direction its looping flag, frame time and image names (saved),
// and per direction slot its sprites (built by the runtime; a placeholder until then).
class Animation {
public:
    // Builds n + 1 direction slots, each holding one placeholder sprite of the empty picture.
    explicit Animation(unsigned n);
    Animation(const Animation&) = default;
    Animation& operator=(const Animation&) = default;
    Animation(Animation&&) noexcept = default;
    Animation& operator=(Animation&&) noexcept = default;
    virtual ~Animation() = default;

    std::vector<bool> loop;
    std::vector<float> frameTimes;
    std::vector<std::vector<Sprite>> sprites;
    std::vector<bool> spritesLoaded;
    std::vector<std::string> imageNames;   // per direction: names separated by ";"
    bool typeNormal = true;
};
