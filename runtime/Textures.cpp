/*
 * Builds a picture's texture on first use and keeps it in the picture, so later calls return it
 * without activating the target.
 */
#include "runtime/Textures.h"

#include "model/ImageAsset.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

const sf::Texture* TextureForDrawing(const ImageAsset& picture, sf::RenderTarget& target) {
    if (!picture.texture) {
        if (!target.setActive(true)) return nullptr;
        auto texture = std::make_unique<sf::Texture>();
        const sf::Vector2u size = picture.pixels.getSize();
        if (size.x > 0 && size.y > 0) texture->loadFromImage(picture.pixels);
        // Stored even if loading failed, so the attempt is not repeated.
        picture.texture = std::move(texture);
    }
    return picture.texture.get();
}
