#pragma once

namespace sf {
class RenderTarget;
class Texture;
}  // namespace sf
class ImageAsset;

// The GL texture of a picture, made the first time it is drawn on `target`. Null when the target
// cannot be activated (no GL): nothing is made then, so headless frames never touch GL. A picture
// that cannot become a texture (0 × 0) gives an empty texture, made once.
const sf::Texture* TextureForDrawing(const ImageAsset& picture, sf::RenderTarget& target);
