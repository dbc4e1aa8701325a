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

// The masks of a thread, with the last few looked up held in front of the table: a scene tests the
// same few pictures over and over, and comparing keys costs less than hashing them. Those few hold
// their masks themselves, so a mask handed out outlives a clearing of the table.
struct MaskCache {
    static constexpr std::size_t kRecent = 4;
    struct Recent {
        Key key{nullptr, 0, 0};
        Entry entry;
    };

    std::unordered_map<Key, Entry, KeyHash> entries;
    Recent recent[kRecent];
    std::size_t lastUsed = 0;   // the slot of the mask handed out last, never the next replaced

    const CollisionMask* Use(std::size_t slot) {
        lastUsed = slot;
        return recent[slot].entry.mask.get();
    }
    const CollisionMask* Remember(const Key& key, const Entry& entry) {
        const std::size_t slot = (lastUsed + 1) % kRecent;
        recent[slot] = Recent{key, entry};
        return Use(slot);
    }
    void Clear() {
        entries.clear();
        for (Recent& r : recent) r = Recent();
    }
};

// Collision tests run on the thread of their scene; each thread keeps its own masks.
MaskCache& Cache() {
    thread_local MaskCache cache;
    return cache;
}

template <typename Make>
const CollisionMask* Cached(const std::shared_ptr<ImageAsset>& picture, const Key& key, Make make) {
    MaskCache& cache = Cache();
    for (std::size_t slot = 0; slot < MaskCache::kRecent; ++slot) {
        const MaskCache::Recent& r = cache.recent[slot];
        if (r.entry.mask && r.key == key && !r.entry.owner.expired()) return cache.Use(slot);
    }
    const auto found = cache.entries.find(key);
    if (found != cache.entries.end() && !found->second.owner.expired()) return cache.Remember(key, found->second);
    // The table alone is emptied: the masks handed out last stay held in front of it.
    if (cache.entries.size() >= kCacheLimit) cache.entries.clear();
    Entry& entry = cache.entries[key];
    entry = Entry{picture, std::make_shared<const CollisionMask>(make())};
    return cache.Remember(key, entry);
}

}  // namespace

const CollisionMask* CollisionMask::For(const std::shared_ptr<ImageAsset>& picture, std::uint8_t spriteAlpha) {
    if (!picture) return nullptr;
    return Cached(picture, Key{picture.get(), 0, spriteAlpha},
                  [&] { return CollisionMask(picture->pixels, spriteAlpha); });
}

const CollisionMask* CollisionMask::ForRotated(const std::shared_ptr<ImageAsset>& picture, int direction) {
    if (!picture) return nullptr;
    return Cached(picture, Key{picture.get(), direction, -1},
                  [&] { return CollisionMask(RotatedImage(picture->pixels, direction), 255); });
}

void CollisionMask::ClearCache() {
    Cache().Clear();
}
