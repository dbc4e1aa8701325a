#pragma once

#include <SFML/Graphics/Image.hpp>

#include <memory>
#include <string>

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

// Decodes the picture file at `path` into `image`, refusing before any decoding a path that is no
// regular file or a picture of more than kLargestPictureSide pixels on a side (such a picture could
// take gigabytes and the canvas could not show it). False, with `image` left as it was, on refusal
// or a failed decode.
bool LoadPicture(sf::Image& image, const std::string& path);

// The installation's empty picture in the current folder: "vide.png", or "Vide.png" when only that
// spelling exists (both are shipped; Linux names are case-sensitive). "vide.png" when neither exists.
std::string EmptyPictureFile();
// Reads the empty picture file into `image`. When that file cannot be read and the built-in empty
// picture is allowed, gives it instead: 32 × 32, every pixel transparent, as the shipped file. False,
// with `image` unchanged, otherwise.
bool LoadEmptyPicture(sf::Image& image);
// Whether LoadEmptyPicture may fall back on the built-in picture; false until set. The game player
// allows it, since a compiled game folder holds no data file of the editor.
void AllowBuiltInEmptyPicture(bool allow);
// The process-wide empty picture, read once and shared by every placeholder sprite. Its size is
// 0 × 0 when the file is missing or unreadable.
ImagePtr EmptyPicture();
// Forgets the cached empty picture so the next call reads the file again (tests change folders).
void ResetEmptyPictureCache();
