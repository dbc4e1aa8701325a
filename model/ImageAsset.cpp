#include "ImageAsset.h"

#include <SFML/Graphics/Texture.hpp>

#include <filesystem>
#include <mutex>

ImageAsset::ImageAsset() = default;
ImageAsset::ImageAsset(const sf::Image& p) : pixels(p) {}
ImageAsset::~ImageAsset() = default;

namespace {
std::mutex g_emptyMutex;
ImagePtr g_empty;
}  // namespace

std::string EmptyPictureFile() {
    std::error_code error;
    for (const char* name : {"vide.png", "Vide.png"}) {
        if (std::filesystem::is_regular_file(name, error)) {
            return name;
        }
    }
    return "vide.png";
}

ImagePtr EmptyPicture() {
    std::lock_guard<std::mutex> lock(g_emptyMutex);
    if (!g_empty) {
        g_empty = std::make_shared<ImageAsset>();
        // A failed load is reported by SFML on its error stream and leaves a 0 × 0 picture.
        g_empty->pixels.loadFromFile(EmptyPictureFile());
    }
    return g_empty;
}

void ResetEmptyPictureCache() {
    std::lock_guard<std::mutex> lock(g_emptyMutex);
    g_empty.reset();
}
