/*
 * Checks how an object takes sprites and changes direction, and how its refusals reach the error
 * report and the log. A refused call leaves the object as it was and sends a message to the report
 * the object points to, which stores each text once and writes it to log.txt. The tests on the
 * LiveObject fixture share an object with one normal and one rotating animation, because the two
 * kinds treat a direction differently. Each test that logs runs in a temporary folder, so log.txt
 * starts out absent.
 */
#include "model/Animation.h"
#include "model/ErrorReport.h"
#include "model/Object.h"
#include "model/Sprite.h"
#include "tests/model/ScopedTempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds the picture in memory, so no image file is needed. Each call gives a separate picture,
// which lets tests tell two sprites apart by pointer.
ImagePtr Picture(unsigned width, unsigned height) {
    auto asset = std::make_shared<ImageAsset>();
    asset->pixels.create(width, height, sf::Color::Red);
    return asset;
}

// A live object "Héros" with one normal and one rotating animation, reporting to `report`.
class LiveObject : public testing::Test {
protected:
    void SetUp() override {
        object.name = "Héros";
        object.errorReport = &report;
        // Asking for 8 gives slots 0 to 8, so 9 is the first direction out of range in the tests
        // below.
        object.animations.emplace_back(8);
        object.animations.emplace_back(8);
        object.animations[1].typeNormal = false;
        // Entered after the animations are built, so they show the staged empty picture.
        folder = std::make_unique<ScopedTempFolder>();
    }
    void TearDown() override { folder.reset(); }

    // Gives the newest stored message, or an empty text if there is none. A repeated message is
    // not stored again, so the rows of a table need distinct texts for this to prove that the
    // latest call reported something.
    std::string LastError() const { return report.messages.empty() ? "" : report.messages.back(); }

    ErrorReport report;
    Object object;
    std::unique_ptr<ScopedTempFolder> folder;   // the report's log lines go to a private log.txt
};

}  // namespace

// The message text alone decides what is a duplicate: the second call differs in image, object,
// event and level and is still dropped. The five lists run in parallel, so index 1 in each belongs
// to "100% faux". The percent sign must come through unchanged, which it would not if the message
// were used as a format string.
TEST(ErrorReport, KeepsOneEntryPerMessageAndLogsIt) {
    ScopedTempFolder folder;
    ErrorReport report;
    report.AddError("Image absente", "fond", "Héros", 3, 2);
    report.AddError("Image absente", "autre", "Autre", 7, 1);   // same message: dropped whole
    report.AddError("100% faux", "", "", -1, 1);
    EXPECT_EQ(report.messages, (std::vector<std::string>{"Image absente", "100% faux"}));
    EXPECT_EQ(report.images, (std::vector<std::string>{"fond", ""}));
    EXPECT_EQ(report.objects, (std::vector<std::string>{"Héros", ""}));
    EXPECT_EQ(report.events, (std::vector<int>{3, -1}));
    EXPECT_EQ(report.levels, (std::vector<int>{2, 1}));
    // Each stored entry writes two lines. The level is kept in the list only and does not appear
    // in the log.
    EXPECT_EQ(ReadWholeFile("log.txt"),
              "Erreur reportée : Image absente\n"
              "     concernant : Image : fond, Objet :Héros, Event n°3\n"
              "Erreur reportée : 100% faux\n"
              "     concernant : Image : , Objet :, Event n°-1\n");
}

// The first real sprite takes the place of the placeholder and the second is appended, so the slot
// ends with 2 sprites and not 3.
TEST_F(LiveObject, TheFirstSpriteOfASlotReplacesItsPlaceholder) {
    const ImagePtr a = Picture(4, 2);
    const ImagePtr b = Picture(8, 8);
    object.AddSprite(Sprite(a), 0, 3);
    object.AddSprite(Sprite(b), 0, 3);
    const Animation& animation = object.animations[0];
    ASSERT_EQ(animation.sprites[3].size(), 2u);
    EXPECT_EQ(animation.sprites[3][0].image, a);
    EXPECT_EQ(animation.sprites[3][1].image, b);
    EXPECT_TRUE(animation.spritesLoaded[3]);
    // Other slots keep their placeholder.
    EXPECT_FALSE(animation.spritesLoaded[2]);
    EXPECT_EQ(animation.sprites[2].size(), 1u);
    EXPECT_TRUE(report.messages.empty());
}

// The animation index is checked as well as the slot. The last row shows that the slot range also
// holds on the rotating animation, where SetDirection accepts any angle.
TEST_F(LiveObject, AddSpriteReportsAMissingAnimationOrSlot) {
    struct Case {
        int animation, direction;
        const char* message;
    };
    const Case cases[] = {
        {2, 0, "L'animation n°2 pour l'objet nommé Héros n'a pas pu être trouvée ou est vide"},
        {-1, 0, "L'animation n°-1 pour l'objet nommé Héros n'a pas pu être trouvée ou est vide"},
        {0, 9, "La direction n°9 pour l'objet nommé Héros n'a pas pu être trouvée ou est vide"},
        {1, -3, "La direction n°-3 pour l'objet nommé Héros n'a pas pu être trouvée ou est vide"},
    };
    for (const Case& c : cases) {
        // Taken just before the call, so the loop below can show that a refused sprite marks no
        // slot as loaded.
        const Object before = object;
        object.AddSprite(Sprite(Picture(1, 1)), c.animation, c.direction);
        EXPECT_EQ(LastError(), c.message);
        for (std::size_t i = 0; i < object.animations.size(); ++i) {
            EXPECT_EQ(object.animations[i].spritesLoaded, before.animations[i].spritesLoaded);
        }
    }
    // Four different messages give four entries. They carry level 1, event -1 and no image name,
    // as an object knows nothing of the event being run.
    EXPECT_EQ(report.levels, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(report.events, (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_EQ(report.images, (std::vector<std::string>{"", "", "", ""}));
    EXPECT_EQ(report.objects[0], "Héros");
}

// Slot 2 is usable, slot 4 is marked loaded but has no sprites left, and slot 5 has its
// placeholder only. Slots 4 and 5 are refused with different messages, and an emptied slot gets
// the same text as one out of range.
TEST_F(LiveObject, SetDirectionNeedsLoadedImagesOnANormalAnimation) {
    object.AddSprite(Sprite(Picture(2, 2)), 0, 2);
    object.AddSprite(Sprite(Picture(2, 2)), 0, 4);
    object.animations[0].sprites[4].clear();   // loaded, but emptied since
    // Starting at 1 makes both outcomes visible: a refusal must leave 1 and an accepted direction
    // must go back to 0.
    object.currentImage = 1;
    object.direction = 2;

    struct Case {
        int direction;
        const char* message;   // null: accepted
    };
    const Case cases[] = {
        {5, "La direction n°5 pour l'objet nommé Héros n'a pas d'images."},   // placeholder only
        {4, "La direction n°4 pour l'objet nommé Héros n'a pas pu être trouvée ou est vide"},
        {9, "La direction n°9 pour l'objet nommé Héros n'a pas pu être trouvée ou est vide"},
        {-1, "La direction n°-1 pour l'objet nommé Héros n'a pas pu être trouvée ou est vide"},
    };
    for (const Case& c : cases) {
        object.SetDirection(c.direction);
        EXPECT_EQ(LastError(), c.message);
        EXPECT_EQ(object.direction, 2);
        EXPECT_EQ(object.currentImage, 1);
    }
    // The current direction again still restarts at the first image.
    object.SetDirection(2);
    EXPECT_EQ(object.direction, 2);
    EXPECT_EQ(object.currentImage, 0);
    // Still the four refusals: the accepted call added none.
    EXPECT_EQ(report.messages.size(), 4u);
}

// Here the direction is an angle and no slot number, so it is stored as given: 1000 is not wrapped
// and -90 is not refused. The current image is also kept, while a normal animation restarts at 0.
TEST_F(LiveObject, SetDirectionTakesAnyAngleOnARotatingAnimation) {
    object.animation = 1;
    object.currentImage = 1;
    for (int angle : {270, -90, 1000}) {
        object.SetDirection(angle);
        EXPECT_EQ(object.direction, angle);
        EXPECT_EQ(object.currentImage, 1);
    }
    EXPECT_TRUE(report.messages.empty());
}

// The fixture has animations 0 and 1, so 7 fails before the direction is looked at, and the
// direction keeps its start value 0.
TEST_F(LiveObject, SetDirectionWithoutACurrentAnimationIsRefused) {
    object.animation = 7;
    object.SetDirection(3);
    EXPECT_EQ(object.direction, 0);
    EXPECT_EQ(LastError(), "L'animation n°7 pour l'objet nommé Héros n'a pas pu être trouvée ou est vide");
}

// A game may ask for the same bad direction in each frame. The report drops the repeated text,
// which also keeps the log from growing.
TEST_F(LiveObject, ARepeatedRefusalIsReportedAndLoggedOnce) {
    for (int frame = 0; frame < 3; ++frame) {
        object.SetDirection(5);
    }
    EXPECT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(ReadWholeFile("log.txt"),
              "Erreur reportée : La direction n°5 pour l'objet nommé Héros n'a pas d'images.\n"
              "     concernant : Image : , Objet :Héros, Event n°-1\n");
}

// With no report set, the refusal still goes to the log, but without the second line that names
// the image, object and event. A default object has no animations, so index 0 is already out of
// range.
TEST(ObjectModel, AnObjectWithoutReportLogsItsRefusals) {
    ScopedTempFolder folder;
    Object model;
    model.AddSprite(Sprite(), 0, 0);
    EXPECT_EQ(ReadWholeFile("log.txt"),
              "Erreur reportée : L'animation n°0 pour l'objet nommé noname n'a pas pu être trouvée ou est vide\n");
}
