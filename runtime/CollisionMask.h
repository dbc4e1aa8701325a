#pragma once

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class ImageAsset;

// One bit per pixel of a picture: set where the pixel counts as solid for the collision test.
// Each row ends with a zero word, so any 64 bits can be read from a start inside the row.
class CollisionMask {
public:
    // Solid where image alpha × sprite alpha / 255 (fraction dropped) is not 0.
    CollisionMask(const sf::Image& image, std::uint8_t spriteAlpha);

    unsigned Width() const { return m_width; }
    unsigned Height() const { return m_height; }
    bool Solid(long long column, long long row) const {
        if (column < 0 || row < 0 || column >= m_width || row >= m_height) return false;
        return (Row(row)[column >> 6] >> (column & 63)) & 1u;
    }
    // The words of a row, one bit per column from bit 0 of word 0, then a zero word.
    const std::uint64_t* Row(long long row) const { return m_bits.data() + row * m_wordsPerRow; }
    std::size_t WordsPerRow() const { return m_wordsPerRow; }

    // The mask of a picture as a sprite of that alpha shows it, or of its copy turned by
    // `direction` degrees (RotatedSpriteCopy, read with full alpha). Kept per picture, alpha and
    // angle while the picture lives; the pixels of a picture must not change once it is shown.
    // The mask belongs to the calling thread's cache: it stays valid while one more mask is asked
    // for on that thread (a pair's test asks for two), not beyond, and not past ClearCache.
    static const CollisionMask* For(const std::shared_ptr<ImageAsset>& picture, std::uint8_t spriteAlpha);
    static const CollisionMask* ForRotated(const std::shared_ptr<ImageAsset>& picture, int direction);
    static void ClearCache();

private:

    unsigned m_width;
    unsigned m_height;
    std::size_t m_wordsPerRow;
    std::vector<std::uint64_t> m_bits;
};
