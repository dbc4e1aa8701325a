#include "runtime/CollisionMask.h"

#include "model/ImageAsset.h"
#include "runtime/RotatedImage.h"

#include <tuple>
#include <unordered_map>

CollisionMask::CollisionMask(const sf::Image& image, std::uint8_t spriteAlpha)
    : m_width(image.getSize().x), m_height(image.getSize().y), m_wordsPerRow((m_width + 63) / 64 + 1) {
    m_bits.assign(m_wordsPerRow * m_height, 0);
    const sf::Uint8* pixels = image.getPixelsPtr();
    for (unsigned row = 0; row < m_height; ++row) {
        std::uint64_t* words = m_bits.data() + row * m_wordsPerRow;
        for (unsigned column = 0; column < m_width; ++column) {
            const unsigned alpha = pixels[(static_cast<std::size_t>(row) * m_width + column) * 4 + 3];
            if (alpha * spriteAlpha / 255 != 0) words[column >> 6] |= std::uint64_t{1} << (column & 63);
        }
    }
}

namespace {

struct Key {
    const ImageAsset* picture;
    int direction;
    int alpha;   // -1 for a turned copy
    bool operator==(const Key& other) const {
        return picture == other.picture && direction == other.direction && alpha == other.alpha;
    }
};

struct KeyHash {
    std::size_t operator()(const Key& key) const {
        std::size_t h = std::hash<const void*>()(key.picture);
        h ^= std::hash<int>()(key.direction) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h ^ (static_cast<std::size_t>(key.alpha) * 0x100000001b3ull);
    }
};

struct Entry {
    std::weak_ptr<ImageAsset> owner;   // a dead owner's address may be reused by a new picture
    std::shared_ptr<const CollisionMask> mask;
};

constexpr std::size_t kCacheLimit = 4096;

// Collision tests run on the thread of their scene; each thread keeps its own masks.
std::unordered_map<Key, Entry, KeyHash>& Cache() {
    thread_local std::unordered_map<Key, Entry, KeyHash> cache;
    return cache;
}

template <typename Make>
std::shared_ptr<const CollisionMask> Cached(const std::shared_ptr<ImageAsset>& picture, const Key& key, Make make) {
    auto& cache = Cache();
    const auto found = cache.find(key);
    if (found != cache.end() && !found->second.owner.expired()) return found->second.mask;
    if (cache.size() >= kCacheLimit) cache.clear();
    auto mask = std::make_shared<const CollisionMask>(make());
    cache[key] = Entry{picture, mask};
    return mask;
}

}  // namespace

std::shared_ptr<const CollisionMask> CollisionMask::For(const std::shared_ptr<ImageAsset>& picture,
                                                        std::uint8_t spriteAlpha) {
    if (!picture) return nullptr;
    return Cached(picture, Key{picture.get(), 0, spriteAlpha},
                  [&] { return CollisionMask(picture->pixels, spriteAlpha); });
}

std::shared_ptr<const CollisionMask> CollisionMask::ForRotated(const std::shared_ptr<ImageAsset>& picture,
                                                               int direction) {
    if (!picture) return nullptr;
    return Cached(picture, Key{picture.get(), direction, -1},
                  [&] { return CollisionMask(RotatedImage(picture->pixels, direction), 255); });
}

void CollisionMask::ClearCache() {
    Cache().clear();
}
