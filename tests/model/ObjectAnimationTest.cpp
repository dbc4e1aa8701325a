/*
 * Checks the object model at rest, the search for variables, and the placeholder pictures that a
 * new animation puts in its slots. The placeholders come from one picture file in the current
 * folder, which is read once and then kept in a cache shared by all animations. That is why the
 * picture tests clear the cache around each test and work in a temporary folder, copying the
 * staged picture in when they need it.
 */
#include "model/Animation.h"
#include "model/ErrorReport.h"
#include "model/ImageAsset.h"
#include "model/ListVariable.h"
#include "model/Object.h"
#include "tests/model/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Copies the staged empty picture under `name` into the current (temporary) folder.
void CopyEmptyPictureAs(const std::filesystem::path& stage, const char* name) {
    std::filesystem::copy_file(stage / "vide.png", name);
}

// Runs a test body with the empty picture cache cleared before and after, so a test that reads
// another folder's picture leaves the stage's one for the next test.
class EmptyPictureTest : public testing::Test {
protected:
    void SetUp() override { ResetEmptyPictureCache(); }
    void TearDown() override { ResetEmptyPictureCache(); }
    // Taken while the fixture is being built, before a test body enters its temporary folder, so
    // it still leads to the staged picture afterwards.
    const std::filesystem::path m_stage = std::filesystem::current_path();
};

}  // namespace

TEST(ObjectModel, DefaultObjectIsANamelessModelAtRest) {
    Object object;
    EXPECT_EQ(object.name, "noname");
    EXPECT_EQ(object.x, 0.0f);
    EXPECT_EQ(object.y, 0.0f);
    EXPECT_EQ(object.currentImage, 0);
    EXPECT_EQ(object.animation, 0);
    EXPECT_EQ(object.direction, 0);
    EXPECT_EQ(object.plane, 0);
    EXPECT_EQ(object.opacity, 255);
    EXPECT_FALSE(object.hidden);
    EXPECT_TRUE(object.animations.empty());
    EXPECT_TRUE(object.variables.names.empty() && object.variables.values.empty());
    EXPECT_TRUE(object.forces.empty() && object.addedForces.empty());
    const Force& own = object.ownForce;
    EXPECT_TRUE(own.x == 0 && own.y == 0 && own.decay == 0 && own.angle == 0 && own.length == 0);
    EXPECT_EQ(object.errorReport, nullptr);
    EXPECT_EQ(object.animationElapsed, 0.0);
}

TEST(ObjectModel, ACopyReportsToTheSameReportButOwnsItsData) {
    // Declared before the objects that hold its address, so it outlives them; the copies below
    // keep that same address.
    ErrorReport report;
    Object source;
    source.errorReport = &report;
    source.animations.emplace_back(8);
    source.variables.names = {"vie"};
    source.variables.values = {3};
    source.animationElapsed = 0.03;

    Object copy(source);
    EXPECT_EQ(copy.errorReport, &report);
    // The animation clock is copied with its reading: the copy has already run as long as its source.
    EXPECT_EQ(copy.animationElapsed, 0.03);
    copy.animationElapsed += 0.5;
    EXPECT_EQ(source.animationElapsed, 0.03) << "each object keeps its own clock";

    // Variables and animations belong to each object, so changes to the copy's lists must not
    // reach the source. The pictures inside the sprites are the exception: copies share them.
    copy.variables.values[0] = 9;
    copy.animations[0].typeNormal = false;
    copy.animations.emplace_back(8);
    EXPECT_EQ(source.variables.values[0], 3.0f);
    EXPECT_TRUE(source.animations[0].typeNormal);
    EXPECT_EQ(source.animations.size(), 1u);

    Object assigned;
    assigned = source;
    EXPECT_EQ(assigned.errorReport, &report);
    EXPECT_EQ(assigned.variables.values, source.variables.values);
    EXPECT_EQ(assigned.animationElapsed, 0.03);
}

// The names and values are parallel lists, so the index returned serves for both. "score" stands
// at 1 and 3, and the lower one wins.
TEST(ListVariables, FindVariableIsExactAndTakesTheLowestIndex) {
    ListVariable variables;
    EXPECT_EQ(variables.FindVariable("x"), -1);
    variables.names = {"Score", "score", "vie", "score"};
    variables.values = {1, 2, 3, 4};
    EXPECT_EQ(variables.FindVariable("score"), 1);
    EXPECT_EQ(variables.FindVariable("Score"), 0);
    EXPECT_EQ(variables.FindVariable("SCORE"), -1);
    EXPECT_EQ(variables.FindVariable(""), -1);
}

TEST_F(EmptyPictureTest, AnimationHasOneSlotMoreThanAskedEachWithAPlaceholder) {
    // Asking for 8 gives 9 slots, 0 to 8, and asking for 0 still gives one, so slot 0 exists in
    // both cases.
    for (unsigned n : {8u, 0u}) {
        Animation animation(n);
        ASSERT_EQ(animation.sprites.size(), n + 1);
        ASSERT_EQ(animation.spritesLoaded.size(), n + 1);
        for (unsigned slot = 0; slot <= n; ++slot) {
            ASSERT_EQ(animation.sprites[slot].size(), 1u);
            const Sprite& placeholder = animation.sprites[slot][0];
            EXPECT_EQ(placeholder.ImageSize(), sf::Vector2u(32, 32));
            EXPECT_EQ(placeholder.position, sf::Vector2f(0, 0));
            EXPECT_EQ(placeholder.scale, sf::Vector2f(1, 1));
            EXPECT_EQ(placeholder.rotation, 0.0f);
            EXPECT_EQ(placeholder.color, sf::Color(255, 255, 255, 255));
            // A placeholder does not count as a loaded image. The flag turns true when AddSprite
            // puts a real sprite in the slot.
            EXPECT_FALSE(animation.spritesLoaded[slot]);
        }
        EXPECT_TRUE(animation.loop.empty() && animation.frameTimes.empty() && animation.imageNames.empty());
        EXPECT_TRUE(animation.typeNormal);
    }
}

// The first animation reads the file and the second is built after the file is gone, so it can
// only take its picture from the cache. Comparing addresses, not pixels, proves that the slots
// share one picture.
TEST_F(EmptyPictureTest, ThePictureIsReadOnceAndSharedByEveryPlaceholder) {
    ScopedTempFolder folder;
    CopyEmptyPictureAs(m_stage, "vide.png");
    Animation first(8);
    std::filesystem::remove("vide.png");   // a second read would now fail
    Animation second(8);
    const ImageAsset* shared = first.sprites[0][0].image.get();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->pixels.getSize(), sf::Vector2u(32, 32));
    for (const Animation* animation : {&first, &second}) {
        for (const auto& slot : animation->sprites) {
            EXPECT_EQ(slot[0].image.get(), shared);
        }
    }
    // A copied animation's sprites show the same picture as their source.
    Animation copy = second;
    EXPECT_EQ(copy.sprites[8][0].image.get(), shared);
}

// Goes from no file to Vide.png alone and then to both, where the lower-case name wins. The steps
// need a file system that tells the two spellings apart, as copy_file refuses to write over an
// existing file.
TEST_F(EmptyPictureTest, EitherSpellingOfTheFileIsFound) {
    ScopedTempFolder folder;
    EXPECT_EQ(EmptyPictureFile(), "vide.png");   // neither exists: the lower-case name is tried
    CopyEmptyPictureAs(m_stage, "Vide.png");
    EXPECT_EQ(EmptyPictureFile(), "Vide.png");
    // The cache is still empty at this point, so building the animation reads the file and shows
    // that the spelling found is also the one loaded.
    EXPECT_EQ(Animation(0).sprites[0][0].ImageSize(), sf::Vector2u(32, 32));
    CopyEmptyPictureAs(m_stage, "vide.png");
    EXPECT_EQ(EmptyPictureFile(), "vide.png");
}

// With an empty cache and no file in the folder, reading fails, yet each of the 9 slots still
// holds one sprite. Code may therefore use slot[0] and its image without testing for null; the
// size is just 0 by 0.
TEST_F(EmptyPictureTest, AMissingPictureGivesEmptyPlaceholders) {
    ScopedTempFolder folder;
    Animation animation(8);
    ASSERT_EQ(animation.sprites.size(), 9u);
    for (const auto& slot : animation.sprites) {
        ASSERT_EQ(slot.size(), 1u);
        ASSERT_NE(slot[0].image, nullptr);   // still a live (empty) picture, safe to measure
        EXPECT_EQ(slot[0].ImageSize(), sf::Vector2u(0, 0));
        EXPECT_EQ(slot[0].GetSize(), sf::Vector2f(0, 0));
    }
}
