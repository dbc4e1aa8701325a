/*
 * Loads pictures behind a size check and shares one cached empty picture. EmptyPicture fills the
 * cache through LoadEmptyPicture, which tries the file first, then the built-in picture if
 * allowed. That permission has to be set before the first EmptyPicture call, because a failed load
 * stays cached until ResetEmptyPictureCache.
 */
#include "ImageAsset.h"

#include "model/PictureSize.h"

#include <SFML/Graphics/Texture.hpp>

#include <atomic>
#include <filesystem>
#include <mutex>

ImageAsset::ImageAsset() = default;
ImageAsset::ImageAsset(const sf::Image& p) : pixels(p) {}
ImageAsset::~ImageAsset() = default;

bool LoadPicture(sf::Image& image, const std::string& path) {
    const std::optional<PictureSize> size = ReadPictureSize(path);
    if (!size || size->width == 0 || size->height == 0 || size->width > kLargestPictureSide ||
        size->height > kLargestPictureSide)
        return false;
    return image.loadFromFile(path);
}

namespace {
std::mutex g_emptyMutex;
ImagePtr g_empty;
// Atomic because LoadEmptyPicture can read it without holding g_emptyMutex.
std::atomic<bool> g_builtInEmptyAllowed{false};
}  // namespace

std::string EmptyPictureFile() {
    std::error_code error;
    for (const char* name : {"vide.png", "Vide.png"}) {
        // With the error argument a failed lookup counts as "not there" instead of throwing.
        if (std::filesystem::is_regular_file(name, error)) {
            return name;
        }
    }
    return "vide.png";
}

bool LoadEmptyPicture(sf::Image& image) {
    if (LoadPicture(image, EmptyPictureFile()))
        return true;
    if (!g_builtInEmptyAllowed)
        return false;
    image.create(32, 32, sf::Color::Transparent);
    return true;
}

void AllowBuiltInEmptyPicture(bool allow) { g_builtInEmptyAllowed = allow; }

ImagePtr EmptyPicture() {
    std::lock_guard<std::mutex> lock(g_emptyMutex);
    if (!g_empty) {
        g_empty = std::make_shared<ImageAsset>();
        // A failed load leaves a 0 × 0 picture.
        LoadEmptyPicture(g_empty->pixels);
    }
    return g_empty;
}

void ResetEmptyPictureCache() {
    std::lock_guard<std::mutex> lock(g_emptyMutex);
    // Drops only the cache's reference; holders of the old pointer keep their picture.
    g_empty.reset();
}
