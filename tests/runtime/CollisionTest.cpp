#include "RuntimeTestKit.h"

#include "runtime/Collision.h"
#include "runtime/CollisionMask.h"
#include "runtime/ObjectRuntime.h"

#include <gtest/gtest.h>

#include <random>

namespace {

Object At(ImagePtr picture, float x, float y, bool rotating = false, int direction = 0) {
    Object object = kit::MakeObject("o", {std::move(picture)}, !rotating);
    object.x = x;
    object.y = y;
    object.direction = direction;
    return object;
}

bool Collide(const Object& a, const Object& b) {
    const bool fast = CheckCollision(a, b);
    EXPECT_EQ(fast, CheckCollisionUncached(a, b)) << a.x << "," << a.y << " / " << b.x << "," << b.y;
    return fast;
}

TEST(Collision, BoxesThatOnlyTouchDoNotCollide) {
    const ImagePtr square = kit::Picture(10, 10);
    EXPECT_FALSE(Collide(At(square, 0, 0), At(square, 10, 0)));
    EXPECT_TRUE(Collide(At(square, 0, 0), At(square, 9, 0)));
    EXPECT_TRUE(Collide(At(square, 9, 9), At(square, 0, 0)));
    EXPECT_FALSE(Collide(At(square, 0, 10), At(square, 0, 0)));
    EXPECT_TRUE(Collide(At(square, 0.5f, 0.5f), At(square, 9.4f, 9.4f)));
}

TEST(Collision, OnlyPixelsSolidInBothSpritesCount) {
    const ImagePtr left = kit::Picture(10, 10, sf::Color(255, 255, 255, 0));
    for (unsigned y = 0; y < 10; ++y) {
        for (unsigned x = 0; x < 5; ++x) left->pixels.setPixel(x, y, sf::Color::White);
    }
    const ImagePtr square = kit::Picture(10, 10);
    EXPECT_FALSE(Collide(At(left, 0, 0), At(square, 5, 0)));   // overlap only on the transparent half
    EXPECT_TRUE(Collide(At(left, 0, 0), At(square, 4, 0)));
}

TEST(Collision, OpacityScalesThePixelAlpha) {
    const ImagePtr half = kit::Picture(10, 10, sf::Color(255, 255, 255, 254));
    const ImagePtr full = kit::Picture(10, 10);
    struct Case { ImagePtr picture; int opacity; bool collides; };
    const Case cases[] = {{full, 0, false}, {full, 1, true}, {half, 1, false}, {half, 2, true}, {half, 256, false}};
    for (const Case& c : cases) {
        Object a = At(c.picture, 0, 0);
        a.opacity = c.opacity;
        UpdateSpriteWithClock(a, 0);
        EXPECT_EQ(Collide(a, At(full, 5, 5)), c.collides) << c.opacity;
    }
}

TEST(Collision, RotatedCopyHasTheTurnedSizeAndTransparentCorners) {
    const ImagePtr wide = kit::Picture(40, 20, sf::Color::Red);
    struct Case { int direction; unsigned width, height; };
    const Case cases[] = {{0, 40, 20}, {90, 20, 40}, {180, 40, 20}, {-90, 20, 40}, {45, 43, 43}};
    for (const Case& c : cases) {
        const Sprite copy = RotatedSpriteCopy(Sprite(wide), c.direction);
        EXPECT_EQ(copy.image->pixels.getSize(), sf::Vector2u(c.width, c.height)) << c.direction;
        EXPECT_EQ(copy.color, sf::Color::White);
    }
    // A positive direction turns clockwise on screen: the top row ends up in the right column.
    const ImagePtr marked = kit::Picture(9, 9, sf::Color::Blue);
    for (unsigned x = 0; x < 9; ++x) marked->pixels.setPixel(x, 0, sf::Color::Red);
    const Sprite turnedCopy = RotatedSpriteCopy(Sprite(marked), 90);
    const sf::Image& turned = turnedCopy.image->pixels;
    EXPECT_EQ(turned.getPixel(8, 4), sf::Color::Red);
    EXPECT_EQ(turned.getPixel(0, 4), sf::Color::Blue);
    const Sprite diagonalCopy = RotatedSpriteCopy(Sprite(wide), 45);
    const sf::Image& diagonal = diagonalCopy.image->pixels;
    EXPECT_EQ(diagonal.getPixel(0, 0).a, 0);   // used to be opaque black, counted as solid
}

TEST(Collision, RotatingObjectsUseTheirTurnedPicture) {
    const ImagePtr wide = kit::Picture(40, 20);
    const ImagePtr dot = kit::Picture(3, 3);
    // At 45° the corner of the copy holds no picture: nothing there collides.
    EXPECT_FALSE(Collide(At(wide, 0, 0, true, 45), At(dot, 0, 0)));
    EXPECT_TRUE(Collide(At(wide, 0, 0, true, 0), At(dot, 0, 0)));
    // A 40 × 20 picture at 90° is a 20 × 40 copy read from the same corner: columns 20 to 39 of the
    // unturned box lie outside it (they used to be read out of bounds).
    EXPECT_FALSE(Collide(At(wide, 0, 0, true, 90), At(dot, 25, 5)));
    EXPECT_TRUE(Collide(At(wide, 0, 0, true, 90), At(dot, 10, 5)));
    EXPECT_TRUE(Collide(At(dot, 10, 5), At(wide, 0, 0, true, 90)));
}

// A scaled sprite's box is larger than its picture: past the picture's columns and rows nothing is
// solid, and the scan reads no word beyond the picture's rows, however far the overlap lies.
TEST(Collision, ScaledBoxesReadNothingPastTheirPicture) {
    const ImagePtr small = kit::Picture(4, 4);
    const ImagePtr dot = kit::Picture(3, 3);
    struct Case { float scale; float dotX, dotY; bool collides; };
    const Case cases[] = {{100, 300, 1, false}, {100, 1.5f, 300, false}, {100, 300.5f, 2.5f, false},
                          {100, 2.5f, 2.5f, true}, {0.5f, 1, 1, true},    {2, 7.5f, 0, false}};
    for (const Case& c : cases) {
        Object big = At(small, 0, 0);
        big.animations[0].sprites[0][0].scale = sf::Vector2f(c.scale, c.scale);
        EXPECT_EQ(Collide(big, At(dot, c.dotX, c.dotY)), c.collides) << c.scale << " " << c.dotX << "," << c.dotY;
        EXPECT_EQ(Collide(At(dot, c.dotX, c.dotY), big), c.collides) << c.scale << " " << c.dotX << "," << c.dotY;
    }
}

TEST(Collision, ObjectsWithoutAPictureOrFarAwayNeverCollide) {
    const ImagePtr square = kit::Picture(10, 10);
    Object broken = At(square, 0, 0);
    broken.animation = 4;
    EXPECT_FALSE(Collide(broken, At(square, 0, 0)));
    EXPECT_FALSE(Collide(At(square, 3e9f, 0), At(square, 3e9f, 0)));
    EXPECT_FALSE(Collide(At(square, std::nanf(""), 0), At(square, 0, 0)));
}

// A pair's test asks for two masks in turn: the first stays whole whatever the second does to the
// cache, a clearing of the whole table included (run under the sanitizers, a freed mask is caught).
TEST(Collision, AMaskOutlivesTheNextLookUp) {
    CollisionMask::ClearCache();
    std::vector<ImagePtr> pictures;
    const auto width = [](std::size_t i) { return static_cast<unsigned>(1 + i % 7); };
    const auto solid = [](std::size_t i) { return i % 2 == 0; };
    for (std::size_t i = 0; i < 10000; ++i) {
        pictures.push_back(kit::Picture(width(i), 1, solid(i) ? sf::Color::White : sf::Color(255, 255, 255, 0)));
        // An older picture, then a new one: the new mask may fill the cache and have it cleared.
        const std::size_t older = i / 2;
        const CollisionMask* first = CollisionMask::For(pictures[older], 255);
        const CollisionMask* second = CollisionMask::For(pictures[i], 255);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_EQ(first->Width(), width(older)) << i;
        ASSERT_EQ(first->Solid(0, 0), solid(older)) << i;
        ASSERT_EQ(second->Width(), width(i)) << i;
    }
    CollisionMask::ClearCache();
}

// Random pictures, positions, opacities and directions: the cached masks give the pixel scan's answer.
TEST(Collision, MasksMatchThePixelScan) {
    std::mt19937 rng(99);
    std::vector<ImagePtr> pictures;
    for (int i = 0; i < 12; ++i) {
        const unsigned w = 1 + rng() % 90, h = 1 + rng() % 70;
        ImagePtr picture = kit::Picture(w, h, sf::Color(255, 255, 255, 0));
        const unsigned cx = rng() % w, cy = rng() % h, r = 5 + rng() % 60;
        for (unsigned y = 0; y < h; ++y) {
            for (unsigned x = 0; x < w; ++x) {
                const int dx = static_cast<int>(x - cx), dy = static_cast<int>(y - cy);
                const bool ring = dx * dx + dy * dy < static_cast<int>(r * r) && (x + y) % 7 != 0;
                picture->pixels.setPixel(x, y, sf::Color(255, 255, 255, ring ? static_cast<sf::Uint8>(rng() % 256) : 0));
            }
        }
        pictures.push_back(picture);
    }
    std::uniform_real_distribution<float> position(-40, 40);
    int collisions = 0;
    for (int i = 0; i < 6000; ++i) {
        const bool rotatingA = rng() % 3 == 0, rotatingB = rng() % 3 == 0;
        const bool whole = rng() % 2 == 0;
        // Some pairs far out, where floats keep few fraction bits and rounding decides the columns.
        const float base = rng() % 4 == 0 ? 1048576.0f * static_cast<float>(1 + rng() % 500) : 0.0f;
        auto coordinate = [&] {
            const float offset = whole ? static_cast<float>(static_cast<int>(position(rng))) : position(rng);
            return base + offset + (rng() % 8 == 0 ? 1e-3f : 0.0f);
        };
        const int directionA = rotatingA ? static_cast<int>(rng() % 720) - 360 : 0;
        const int directionB = rotatingB ? static_cast<int>(rng() % 360) : 0;
        Object a = At(pictures[rng() % pictures.size()], coordinate(), coordinate(), rotatingA, directionA);
        Object b = At(pictures[rng() % pictures.size()], coordinate(), coordinate(), rotatingB, directionB);
        a.opacity = rng() % 4 == 0 ? static_cast<int>(rng() % 300) : 255;
        UpdateSpriteWithClock(a, 0);
        UpdateSpriteWithClock(b, 0);
        const bool fast = CheckCollision(a, b);
        ASSERT_EQ(fast, CheckCollisionUncached(a, b)) << "case " << i;
        collisions += fast;
    }
    EXPECT_GT(collisions, 200);   // the cases exercise both answers
    EXPECT_LT(collisions, 5800);
}

// Pictures wider than 64 pixels, whose rows the masks read as runs of several words, at whole and
// fractional positions and turned: sparse pixels, so that most pairs are scanned to the end and a
// single pixel often decides.
TEST(Collision, WideMasksMatchThePixelScan) {
    std::mt19937 rng(4108);
    std::vector<ImagePtr> pictures;
    for (int i = 0; i < 10; ++i) {
        const unsigned w = 65 + rng() % 240, h = 1 + rng() % 40;
        ImagePtr picture = kit::Picture(w, h, sf::Color(255, 255, 255, 0));
        for (unsigned y = 0; y < h; ++y) {
            for (unsigned x = 0; x < w; ++x) {
                if (rng() % 97 == 0 || (x == 0 && rng() % 3 == 0)) picture->pixels.setPixel(x, y, sf::Color::White);
            }
        }
        pictures.push_back(picture);
    }
    const float fractions[] = {0.0f, 0.25f, 0.5f, 0.75f, 0.001f, 0.999f};
    int collisions = 0;
    for (int i = 0; i < 8000; ++i) {
        auto coordinate = [&] {
            return static_cast<float>(static_cast<int>(rng() % 200) - 100) + fractions[rng() % std::size(fractions)];
        };
        const bool rotating = rng() % 5 == 0;
        Object a = At(pictures[rng() % pictures.size()], coordinate(), coordinate() / 8, rotating,
                      rotating ? static_cast<int>(rng() % 360) : 0);
        Object b = At(pictures[rng() % pictures.size()], coordinate(), coordinate() / 8);
        UpdateSpriteWithClock(a, 0);
        UpdateSpriteWithClock(b, 0);
        const bool fast = CheckCollision(a, b);
        ASSERT_EQ(fast, CheckCollisionUncached(a, b)) << "case " << i << ": " << a.x << "," << a.y << " / " << b.x << ","
                                                      << b.y;
        collisions += fast;
    }
    EXPECT_GT(collisions, 500);
    EXPECT_LT(collisions, 7500);
}

// At a fractional x the scan reads the first column of the object further right twice: the pair
// that first column makes is its picture's column 0 against the other picture's column just
// before the run, and here it is the only solid pair.
TEST(Collision, TheRepeatedFirstColumnCountsInWideRows) {
    for (const bool aRepeats : {true, false}) {
        ImagePtr repeating = kit::Picture(120, 3, sf::Color(255, 255, 255, 0));
        ImagePtr other = kit::Picture(200, 3, sf::Color(255, 255, 255, 0));
        repeating->pixels.setPixel(0, 1, sf::Color::White);
        other->pixels.setPixel(10, 1, sf::Color::White);
        const Object right = At(repeating, 10.5f, 0);
        const Object left = At(other, 0, 0);
        EXPECT_TRUE(aRepeats ? Collide(right, left) : Collide(left, right));
        // One column further and the pair is gone.
        other->pixels.setPixel(10, 1, sf::Color(255, 255, 255, 0));
        other->pixels.setPixel(9, 1, sf::Color::White);
        CollisionMask::ClearCache();
        EXPECT_FALSE(aRepeats ? Collide(right, left) : Collide(left, right));
        CollisionMask::ClearCache();
    }
}

}  // namespace
