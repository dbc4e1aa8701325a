/*
 * Computes sizes from the shared picture at each call; a mirroring negative scale still gives
 * positive sizes.
 */
#include "Sprite.h"

#include <cmath>

sf::Vector2u Sprite::ImageSize() const {
    return image ? image->pixels.getSize() : sf::Vector2u(0, 0);
}

sf::Vector2f Sprite::GetSize() const {
    const sf::Vector2u s = ImageSize();
    return {static_cast<float>(s.x) * std::fabs(scale.x), static_cast<float>(s.y) * std::fabs(scale.y)};
}
