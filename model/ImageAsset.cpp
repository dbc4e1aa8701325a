#include "ImageAsset.h"

#include <SFML/Graphics/Texture.hpp>

#include <mutex>

ImageAsset::ImageAsset() = default;
ImageAsset::ImageAsset(const sf::Image& p) : pixels(p) {}
ImageAsset::~ImageAsset() = default;

namespace {
std::mutex g_emptyMutex;
ImagePtr g_empty;
}

ImagePtr EmptyPicture() {
    std::lock_guard<std::mutex> lock(g_emptyMutex);
    if (!g_empty) {
        g_empty = std::make_shared<ImageAsset>();
        // Linux names are case-sensitive; the installation ships both spellings, either will do.
        if (!g_empty->pixels.loadFromFile("vide.png")) g_empty->pixels.loadFromFile("Vide.png");
    }
    return g_empty;
}

void ResetEmptyPictureCache() {
    std::lock_guard<std::mutex> lock(g_emptyMutex);
    g_empty.reset();
}
