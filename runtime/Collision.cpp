#include "runtime/Collision.h"

#include "model/Object.h"
#include "runtime/CollisionMask.h"
#include "runtime/ObjectRuntime.h"
#include "runtime/RotatedImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr float kCoordinateLimit = 1073741824.0f;   // 2^30: beyond it whole pixels are lost

// The overlap of the two boxes, inclusive pixel bounds, as the pixel scan reads it.
struct Overlap {
    float ax, ay, bx, by;
    float left, right, top, bottom;
};

// NaN and the infinities fail the comparison too.
bool Usable(float value) {
    return std::fabs(value) < kCoordinateLimit;
}

long long Truncate(float value) {
    return static_cast<long long>(value);
}

// `wa`..`hb` are the objects' widths and heights (GetWidth, GetHeight).
bool FindOverlap(const Object& a, float wa, float ha, const Object& b, float wb, float hb, Overlap& o) {
    // One test for the eight values: no early exit to predict.
    const bool usable = Usable(a.x) & Usable(a.y) & Usable(b.x) & Usable(b.y) & Usable(wa) & Usable(ha) & Usable(wb) &
                        Usable(hb);
    if (!usable) return false;
    if (!(ha + a.y > b.y) || !(wa + a.x > b.x) || !(wb + b.x > a.x) || !(hb + b.y > a.y)) return false;
    o.ax = a.x;
    o.ay = a.y;
    o.bx = b.x;
    o.by = b.y;
    const float aRight = a.x + wa - 1, bRight = b.x + wb - 1;
    const float aBottom = a.y + ha - 1, bBottom = b.y + hb - 1;
    o.left = std::max(a.x, b.x);
    o.right = std::min(aRight, bRight);
    o.top = std::max(a.y, b.y);
    o.bottom = std::min(aBottom, bBottom);
    return !(a.x > bRight || b.x > aRight || a.y > bBottom || b.y > aBottom);
}

bool Rotating(const Object& object) {
    return object.animation >= 0 && static_cast<std::size_t>(object.animation) < object.animations.size() &&
           !object.animations[object.animation].typeNormal;
}

// The sprite's pixel alpha as the test reads it: image alpha × sprite alpha / 255.
unsigned Alpha(const Sprite& sprite, long long column, long long row) {
    if (!sprite.image) return 0;
    const sf::Vector2u size = sprite.image->pixels.getSize();
    if (column < 0 || row < 0 || column >= size.x || row >= size.y) return 0;
    const unsigned pixel = sprite.image->pixels.getPixel(static_cast<unsigned>(column), static_cast<unsigned>(row)).a;
    return pixel * sprite.color.a / 255;
}

Sprite TestedSprite(const Object& object) {
    const Sprite sprite = object.GetCurrentSprite();
    return Rotating(object) ? RotatedSpriteCopy(sprite, object.direction) : sprite;
}

// The size GetWidth and GetHeight give, from the object's current sprite (null: none).
sf::Vector2f BoxSize(const Sprite* sprite) {
    return sprite != nullptr ? sprite->GetSize() : sf::Vector2f(0, 0);
}

// Valid while one more mask is asked for (CollisionMask::For).
const CollisionMask* TestedMask(const Object& object, const Sprite* sprite) {
    if (sprite == nullptr || !sprite->image) return nullptr;
    return Rotating(object) ? CollisionMask::ForRotated(sprite->image, object.direction)
                            : CollisionMask::For(sprite->image, sprite->color.a);
}

// Last whole number at or after `first` that the scan reaches (c <= limit, compared as floats).
long long LastReached(long long first, float limit) {
    long long last = static_cast<long long>(std::floor(limit));
    while (static_cast<float>(last + 1) <= limit) ++last;
    while (last >= first && static_cast<float>(last) > limit) --last;
    return last;
}

// Index into a picture of a scan position: trunc(p - x), computed in floats as the pixel scan does.
long long ScanIndex(long long p, float x) {
    return Truncate(static_cast<float>(p) - x);
}

// Which columns of the two masks each scanned column reads. From the second column on, each step
// is 1, or 2 where rounding first lifts a value over a whole number (it never lowers one), so equal
// spans at the ends mean single steps throughout: the row is then read as runs of words. The first
// column may repeat column 0 when the object's x has a fraction, and is read apart.
class ColumnPlan {
public:
    ColumnPlan(long long c0, long long c1, float ax, float bx, const CollisionMask& ma, const CollisionMask& mb)
        : m_count(c1 - c0 + 1), m_a0(ScanIndex(c0, ax)), m_b0(ScanIndex(c0, bx)) {
        const long long a1 = ScanIndex(c0 + 1, ax), b1 = ScanIndex(c0 + 1, bx);
        m_steady = m_count == 1 ||
                   (ScanIndex(c1, ax) - a1 == m_count - 2 && ScanIndex(c1, bx) - b1 == m_count - 2);
        if (!m_steady) {
            for (long long c = c0; c <= c1; ++c) {
                m_columnsA.push_back(ScanIndex(c, ax));
                m_columnsB.push_back(ScanIndex(c, bx));
            }
            return;
        }
        const bool oneRun = m_count > 1 && a1 == m_a0 + 1 && b1 == m_b0 + 1;
        m_firstApart = !oneRun && m_a0 < ma.Width() && m_b0 < mb.Width();
        const long long startA = oneRun ? m_a0 : a1, startB = oneRun ? m_b0 : b1;
        // Past a mask's width nothing is solid: the run stops there, so no read leaves a row.
        m_length = std::max(0LL, std::min({m_count - (oneRun ? 0 : 1), static_cast<long long>(ma.Width()) - startA,
                                           static_cast<long long>(mb.Width()) - startB}));
        // A run of no column (a scaled box reaching past its picture) is read, masked out, from the
        // rows' first word, which every row has: its start may lie past the row's words.
        m_wordA = m_length > 0 ? startA >> 6 : 0;
        m_wordB = m_length > 0 ? startB >> 6 : 0;
        m_shiftA = m_length > 0 ? static_cast<unsigned>(startA & 63) : 0;
        m_shiftB = m_length > 0 ? static_cast<unsigned>(startB & 63) : 0;
        JoinFirstColumn(a1, b1);
        if (m_length > 64) PlanWide(a1, b1);
    }

    bool Steady() const { return m_steady; }

    bool SteadyRowHits(const std::uint64_t* rowA, const std::uint64_t* rowB) const {
        if (m_joined) {
            return (Joined(rowA + m_joinedWordA, m_joinedShiftA, m_repeatA) &
                    Joined(rowB + m_joinedWordB, m_joinedShiftB, m_repeatB) & m_joinedMask) != 0;
        }
        if (m_firstApart && ((rowA[m_a0 >> 6] >> (m_a0 & 63)) & (rowB[m_b0 >> 6] >> (m_b0 & 63)) & 1)) return true;
        const std::uint64_t* wordsA = rowA + m_wordA;
        const std::uint64_t* wordsB = rowB + m_wordB;
        for (long long k = 0; k < m_length; k += 64, ++wordsA, ++wordsB) {
            std::uint64_t both = Bits(wordsA, m_shiftA) & Bits(wordsB, m_shiftB);
            if (m_length - k < 64) both &= (std::uint64_t{1} << (m_length - k)) - 1;
            if (both != 0) return true;
        }
        return false;
    }

    // `rows` rows from rowA and rowB on, stepping a row of each mask at a time.
    bool SteadyRowsHit(const std::uint64_t* rowA, const std::uint64_t* rowB, long long rows, std::size_t strideA,
                       std::size_t strideB) const {
        if (m_joined) {
            // The common case: each row one word per mask, the repeats fixed per loop.
            if (m_repeatA) {
                return m_repeatB ? JoinedRowsHit<true, true>(rowA, rowB, rows, strideA, strideB)
                                 : JoinedRowsHit<true, false>(rowA, rowB, rows, strideA, strideB);
            }
            return m_repeatB ? JoinedRowsHit<false, true>(rowA, rowB, rows, strideA, strideB)
                             : JoinedRowsHit<false, false>(rowA, rowB, rows, strideA, strideB);
        }
        if (m_length > 64) {
            if (m_wide) return WideRowsHitOf(rowA, rowB, rows, strideA, strideB);
            for (long long k = 0; k < rows; ++k, rowA += strideA, rowB += strideB) {
                if (SteadyRowHits(rowA, rowB)) return true;
            }
            return false;
        }
        // The common case, a run within one word, kept tight.
        const std::uint64_t mask = m_length <= 0   ? 0
                                   : m_length == 64 ? ~std::uint64_t{0}
                                                    : (std::uint64_t{1} << m_length) - 1;
        const std::uint64_t* wordsA = rowA + m_wordA;
        const std::uint64_t* wordsB = rowB + m_wordB;
        const unsigned shiftA = m_shiftA, shiftB = m_shiftB;
        if (!m_firstApart) {
            for (long long k = 0; k < rows; ++k, wordsA += strideA, wordsB += strideB) {
                if ((Bits(wordsA, shiftA) & Bits(wordsB, shiftB) & mask) != 0) return true;
            }
            return false;
        }
        const std::uint64_t* firstA = rowA + (m_a0 >> 6);
        const std::uint64_t* firstB = rowB + (m_b0 >> 6);
        const unsigned firstShiftA = static_cast<unsigned>(m_a0 & 63), firstShiftB = static_cast<unsigned>(m_b0 & 63);
        for (long long k = 0; k < rows; ++k, wordsA += strideA, wordsB += strideB, firstA += strideA, firstB += strideB) {
            const std::uint64_t firstColumn = (*firstA >> firstShiftA) & (*firstB >> firstShiftB) & 1;
            if (((Bits(wordsA, shiftA) & Bits(wordsB, shiftB) & mask) | firstColumn) != 0) return true;
        }
        return false;
    }

    bool RowHits(const CollisionMask& ma, const CollisionMask& mb, long long ra, long long rb) const {
        if (m_steady) return SteadyRowHits(ma.Row(ra), mb.Row(rb));
        for (std::size_t k = 0; k < m_columnsA.size(); ++k) {
            if (ma.Solid(m_columnsA[k], ra) && mb.Solid(m_columnsB[k], rb)) return true;
        }
        return false;
    }

private:
    static std::uint64_t Bits(const std::uint64_t* words, unsigned shift) {
        return shift == 0 ? words[0] : (words[0] >> shift) | (words[1] << (64 - shift));
    }

    // 64 columns from bit `shift` of words[0] on, where Shifted says whether shift may be other
    // than 0 (the shift by 63 - shift then takes nothing of words[1] when it is 0).
    template <bool Shifted>
    static std::uint64_t RunBits(const std::uint64_t* words, unsigned shift) {
        if constexpr (Shifted) {
            return (words[0] >> shift) | ((words[1] << 1) << (63 - shift));
        } else {
            return words[0];
        }
    }

    // A run of more than 64 columns, `Words` words per row (0: as many as m_length needs), each row
    // tested with a single branch. A first column read apart (the scan reads column 0 of one mask
    // twice, at the first two columns) is folded into the other mask's first bit (Extra): the pair
    // it adds is the repeating mask's first run column against the other mask's column before.
    template <int Words, bool ShiftedA, bool ShiftedB, bool Extra>
    [[gnu::noinline]] bool WideRowsHit(const std::uint64_t* rowA, const std::uint64_t* rowB, long long rows,
                                       std::size_t strideA, std::size_t strideB) const {
        const long long words = Words > 0 ? Words : (m_length + 63) / 64;
        const unsigned shiftA = m_shiftA, shiftB = m_shiftB;
        const unsigned rest = static_cast<unsigned>(m_length & 63);
        const std::uint64_t last = rest == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << rest) - 1;
        const std::uint64_t* wordsA = rowA + m_wordA;
        const std::uint64_t* wordsB = rowB + m_wordB;
        const std::uint64_t* extra = (m_extraFromA ? rowA : rowB) + (m_extraColumn >> 6);
        const std::size_t extraStride = m_extraFromA ? strideA : strideB;
        const unsigned extraShift = static_cast<unsigned>(m_extraColumn & 63);
        const std::uint64_t intoA = m_extraFromA ? 1 : 0;
        const std::uint64_t intoB = intoA ^ 1;
        for (long long k = 0; k < rows; ++k, wordsA += strideA, wordsB += strideB) {
            std::uint64_t a = RunBits<ShiftedA>(wordsA, shiftA);
            std::uint64_t b = RunBits<ShiftedB>(wordsB, shiftB);
            if constexpr (Extra) {
                const std::uint64_t first = *extra >> extraShift;
                extra += extraStride;
                a |= first & intoA;
                b |= first & intoB;
            }
            std::uint64_t any = a & b;
            for (long long w = 1; w + 1 < words; ++w) {
                any |= RunBits<ShiftedA>(wordsA + w, shiftA) & RunBits<ShiftedB>(wordsB + w, shiftB);
            }
            any |= RunBits<ShiftedA>(wordsA + words - 1, shiftA) & RunBits<ShiftedB>(wordsB + words - 1, shiftB) & last;
            if (any != 0) return true;
        }
        return false;
    }

    // The loop for this plan's word count and shape.
    [[gnu::noinline]] bool WideRowsHitOf(const std::uint64_t* rowA, const std::uint64_t* rowB, long long rows,
                                         std::size_t strideA, std::size_t strideB) const {
        switch ((m_length + 63) / 64) {
            case 2: return WideRowsHitShaped<2>(rowA, rowB, rows, strideA, strideB);
            case 3: return WideRowsHitShaped<3>(rowA, rowB, rows, strideA, strideB);
            case 4: return WideRowsHitShaped<4>(rowA, rowB, rows, strideA, strideB);
            default: return WideRowsHitShaped<0>(rowA, rowB, rows, strideA, strideB);
        }
    }

    template <int Words>
    bool WideRowsHitShaped(const std::uint64_t* rowA, const std::uint64_t* rowB, long long rows, std::size_t strideA,
                           std::size_t strideB) const {
        const int shape = (m_shiftA != 0 ? 4 : 0) | (m_shiftB != 0 ? 2 : 0) | (m_extra ? 1 : 0);
        switch (shape) {
            case 0: return WideRowsHit<Words, false, false, false>(rowA, rowB, rows, strideA, strideB);
            case 1: return WideRowsHit<Words, false, false, true>(rowA, rowB, rows, strideA, strideB);
            case 2: return WideRowsHit<Words, false, true, false>(rowA, rowB, rows, strideA, strideB);
            case 3: return WideRowsHit<Words, false, true, true>(rowA, rowB, rows, strideA, strideB);
            case 4: return WideRowsHit<Words, true, false, false>(rowA, rowB, rows, strideA, strideB);
            case 5: return WideRowsHit<Words, true, false, true>(rowA, rowB, rows, strideA, strideB);
            case 6: return WideRowsHit<Words, true, true, false>(rowA, rowB, rows, strideA, strideB);
            default: return WideRowsHit<Words, true, true, true>(rowA, rowB, rows, strideA, strideB);
        }
    }

    // Sets up WideRowsHit: possible when the first column is read with the run or is a repeat of
    // one mask's column 0 (a step of 0 on one side, 1 on the other, or 0 on both, which adds no
    // pair), so that it folds into the run's first bit.
    void PlanWide(long long a1, long long b1) {
        if (!m_firstApart) {
            m_wide = true;
            return;
        }
        const long long stepA = a1 - m_a0, stepB = b1 - m_b0;
        if (stepA == 0 && stepB == 0) {
            m_wide = true;
        } else if (stepA == 0 && stepB == 1) {
            // A's column repeats: its pair with B's column before the run joins B's first bit.
            m_wide = m_wordA * 64 + m_shiftA == a1 && m_wordB * 64 + m_shiftB == b1;
            m_extra = true;
            m_extraFromA = false;
            m_extraColumn = m_b0;
        } else if (stepA == 1 && stepB == 0) {
            m_wide = m_wordA * 64 + m_shiftA == a1 && m_wordB * 64 + m_shiftB == b1;
            m_extra = true;
            m_extraFromA = true;
            m_extraColumn = m_a0;
        }
        m_wide = m_wide && m_extraColumn >= 0;
    }

    // 64 columns from bit `shift` of words[0] on (shift 0 takes nothing from words[1]), the first
    // one doubled when `repeat` is set: a column read twice by the scan.
    static std::uint64_t Joined(const std::uint64_t* words, unsigned shift, bool repeat) {
        const std::uint64_t bits = Bits(words, shift);
        return repeat ? (bits << 1) | (bits & 1) : bits;
    }

    template <bool RepeatA, bool RepeatB>
    bool JoinedRowsHit(const std::uint64_t* rowA, const std::uint64_t* rowB, long long rows, std::size_t strideA,
                       std::size_t strideB) const {
        const std::uint64_t* wordsA = rowA + m_joinedWordA;
        const std::uint64_t* wordsB = rowB + m_joinedWordB;
        const unsigned shiftA = m_joinedShiftA, shiftB = m_joinedShiftB;
        const std::uint64_t mask = m_joinedMask;
        for (long long k = 0; k < rows; ++k, wordsA += strideA, wordsB += strideB) {
            if ((Joined(wordsA, shiftA, RepeatA) & Joined(wordsB, shiftB, RepeatB) & mask) != 0) return true;
        }
        return false;
    }

    // Whether a row's columns, the first one included, fit in one word of each mask: the first
    // column then heads the run, either as the column before it or as a repeat of its first one.
    void JoinFirstColumn(long long a1, long long b1) {
        long long startA = m_wordA * 64 + m_shiftA, startB = m_wordB * 64 + m_shiftB;
        long long length = m_length;
        bool repeatA = false, repeatB = false;
        if (m_firstApart) {
            const long long stepA = a1 - m_a0, stepB = b1 - m_b0;
            if (stepA < 0 || stepA > 1 || stepB < 0 || stepB > 1) return;
            startA = m_a0;
            startB = m_b0;
            repeatA = stepA == 0;
            repeatB = stepB == 0;
            ++length;
        }
        // No column at all is left to the other reading, which then reads nothing.
        if (length <= 0 || length > 64) return;
        m_joined = true;
        m_joinedWordA = startA >> 6;
        m_joinedWordB = startB >> 6;
        m_joinedShiftA = static_cast<unsigned>(startA & 63);
        m_joinedShiftB = static_cast<unsigned>(startB & 63);
        m_repeatA = repeatA;
        m_repeatB = repeatB;
        m_joinedMask = length == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << length) - 1;
    }

    long long m_count;
    long long m_a0, m_b0;
    bool m_steady = true;
    bool m_firstApart = false;
    long long m_length = 0;
    long long m_wordA = 0, m_wordB = 0;
    unsigned m_shiftA = 0, m_shiftB = 0;
    bool m_joined = false;
    long long m_joinedWordA = 0, m_joinedWordB = 0;
    unsigned m_joinedShiftA = 0, m_joinedShiftB = 0;
    bool m_repeatA = false, m_repeatB = false;
    std::uint64_t m_joinedMask = 0;
    bool m_wide = false;
    bool m_extra = false;
    bool m_extraFromA = false;
    long long m_extraColumn = 0;
    std::vector<long long> m_columnsA, m_columnsB;   // only when not steady
};

}  // namespace

Sprite RotatedSpriteCopy(const Sprite& sprite, int direction) {
    sf::Image turned;
    if (sprite.image) turned = RotatedImage(sprite.image->pixels, direction);
    return Sprite(std::make_shared<ImageAsset>(turned));
}

bool CheckCollisionUncached(const Object& a, const Object& b) {
    Overlap o;
    if (!FindOverlap(a, a.GetWidth(), a.GetHeight(), b, b.GetWidth(), b.GetHeight(), o)) return false;
    const Sprite sb = TestedSprite(b);
    const Sprite sa = TestedSprite(a);
    for (long long r = Truncate(o.top); static_cast<float>(r) <= o.bottom; ++r) {
        for (long long c = Truncate(o.left); static_cast<float>(c) <= o.right; ++c) {
            const float column = static_cast<float>(c), row = static_cast<float>(r);
            if (Alpha(sa, Truncate(column - o.ax), Truncate(row - o.ay)) == 0) continue;
            if (Alpha(sb, Truncate(column - o.bx), Truncate(row - o.by)) != 0) return true;
        }
    }
    return false;
}

bool CheckCollision(const Object& a, const Object& b) {
    // Each object's sprite is looked up once, for its box and for its mask.
    const Sprite* spriteA = CurrentSprite(a);
    const Sprite* spriteB = CurrentSprite(b);
    const sf::Vector2f sizeA = BoxSize(spriteA), sizeB = BoxSize(spriteB);
    Overlap o;
    if (!FindOverlap(a, sizeA.x, sizeA.y, b, sizeB.x, sizeB.y, o)) return false;
    const CollisionMask* ma = TestedMask(a, spriteA);
    const CollisionMask* mb = TestedMask(b, spriteB);
    if (!ma || !mb) return false;

    const long long c0 = Truncate(o.left), c1 = LastReached(c0, o.right);
    const long long r0 = Truncate(o.top), r1 = LastReached(r0, o.bottom);
    if (c1 < c0 || r1 < r0) return false;

    const ColumnPlan plan(c0, c1, o.ax, o.bx, *ma, *mb);
    const auto inside = [&](long long ra, long long rb) {
        return ra >= 0 && rb >= 0 && ra < ma->Height() && rb < mb->Height();
    };

    // Rows follow the same rule as columns: the first one apart, then single steps when the ends
    // agree, which lets the scan walk the rows' words without any float.
    const long long ra0 = ScanIndex(r0, o.ay), rb0 = ScanIndex(r0, o.by);
    if (inside(ra0, rb0) && plan.RowHits(*ma, *mb, ra0, rb0)) return true;
    if (r1 == r0) return false;
    const long long ra1 = ScanIndex(r0 + 1, o.ay), rb1 = ScanIndex(r0 + 1, o.by);
    const long long rows = r1 - r0;
    if (ScanIndex(r1, o.ay) - ra1 != rows - 1 || ScanIndex(r1, o.by) - rb1 != rows - 1) {
        for (long long r = r0 + 1; r <= r1; ++r) {
            const long long ra = ScanIndex(r, o.ay), rb = ScanIndex(r, o.by);
            if (inside(ra, rb) && plan.RowHits(*ma, *mb, ra, rb)) return true;
        }
        return false;
    }
    const long long first = std::max({0LL, -ra1, -rb1});
    const long long last = std::min({rows - 1, static_cast<long long>(ma->Height()) - 1 - ra1,
                                     static_cast<long long>(mb->Height()) - 1 - rb1});
    if (!plan.Steady()) {
        for (long long k = first; k <= last; ++k) {
            if (plan.RowHits(*ma, *mb, ra1 + k, rb1 + k)) return true;
        }
        return false;
    }
    if (first > last) return false;
    return plan.SteadyRowsHit(ma->Row(ra1 + first), mb->Row(rb1 + first), last - first + 1, ma->WordsPerRow(),
                              mb->WordsPerRow());
}
