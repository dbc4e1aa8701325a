#pragma once

#include <SFML/Graphics/Image.hpp>

#include <memory>

namespace sf { class Texture; }

// The pixels of one picture, shared by every sprite that shows it. The model only holds pixels;
// the runtime makes the GL texture the first time the picture is drawn.
class ImageAsset {
public:
    ImageAsset();
    explicit ImageAsset(const sf::Image& pixels);
    ~ImageAsset();
    ImageAsset(const ImageAsset&) = delete;
    ImageAsset& operator=(const ImageAsset&) = delete;

    sf::Image pixels;
    // Made lazily by the runtime's drawing code; null until then. Needs a GL context.
    mutable std::unique_ptr<sf::Texture> texture;
};

using ImagePtr = std::shared_ptr<ImageAsset>;

// The process-wide empty picture ("vide.png", also reachable as "Vide.png"), read from the current
// folder once and shared by every placeholder sprite. Its size is 0 × 0 when the file is missing.
ImagePtr EmptyPicture();
// Forgets the cached empty picture so the next call reads the file again (tests change folders).
void ResetEmptyPictureCache();
