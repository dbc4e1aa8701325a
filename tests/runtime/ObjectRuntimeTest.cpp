/*
 * Checks how an Object steps through its images on a clock, where its sprite ends up on screen,
 * and how setters and drawing react to numbers that don't fit the object's lists. Frames supplies
 * blank-slate pictures, kit::MakeObject wraps them in an object, and Animate drives the clock by
 * hand so that timing doesn't depend on real time. Refused setter calls are read back from an
 * ErrorReport hooked to the object, while drawing problems are counted in the log of a
 * kit::ScopedFolder. That folder therefore has to exist before the object is drawn.
 */
#include "RuntimeTestKit.h"

#include "model/ErrorReport.h"
#include "runtime/NullRenderTarget.h"
#include "runtime/ObjectRuntime.h"

#include <gtest/gtest.h>

namespace {

std::vector<ImagePtr> Frames(int count, unsigned w = 10, unsigned h = 10) {
    std::vector<ImagePtr> frames;
    for (int i = 0; i < count; ++i) frames.push_back(kit::Picture(w, h));
    return frames;
}

// Runs updates every `step` seconds on a manual animation clock; returns the image after each.
std::vector<int> Animate(Object& object, float step, int updates) {
    std::vector<int> images;
    float clock = 0;
    for (int i = 0; i < updates; ++i) {
        clock += step;
        // A true result means the image time was reached, and the caller has to restart the clock.
        // Setting it to 0 instead of subtracting the image time is what loses the remainder.
        if (UpdateSpriteWithClock(object, clock)) clock = 0;
        images.push_back(object.currentImage);
    }
    return images;
}

TEST(ObjectAnimation, AdvancesOneImageWhenTheClockReachesTheTimeAndDropsTheRest) {
    Object looping = kit::MakeObject("a", Frames(3), true, 0.1f, true);
    // With steps of 0.03 the clock reads 0.12 at the fourth update, the first value past 0.1. The
    // extra 0.02 is lost, so the next change comes four updates later, at the eighth; carried
    // over, it would have come at the seventh.
    EXPECT_EQ(Animate(looping, 0.03f, 12), (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 0}));
    Object once = kit::MakeObject("a", Frames(3), true, 0.1f, false);
    // The twelfth update would wrap to image 0 if the animation looped; without looping it stays
    // on image 2.
    EXPECT_EQ(Animate(once, 0.03f, 16), (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    Object everyFrame = kit::MakeObject("a", Frames(2), true, 0.0f, true);
    // An image time of 0 counts as reached even when the clock stands at 0, so each update moves
    // on.
    EXPECT_EQ(Animate(everyFrame, 0.0f, 3), (std::vector<int>{1, 0, 1}));
}

TEST(ObjectAnimation, PlacesNormalAndRotatedSprites) {
    Object normal = kit::MakeObject("n", Frames(1, 40, 20));
    normal.x = 100;
    normal.y = 50;
    normal.opacity = 128;
    UpdateSpriteWithClock(normal, 0);
    const Sprite placed = normal.GetCurrentSprite();
    // A normal sprite is placed by its top left corner: the position is the object's own x and y,
    // and the origin stays at 0.
    EXPECT_EQ(placed.position, sf::Vector2f(100, 50));
    EXPECT_EQ(placed.origin, sf::Vector2f(0, 0));
    EXPECT_EQ(placed.rotation, 0);
    EXPECT_EQ(placed.color, sf::Color(255, 255, 255, 128));

    struct Case { int direction; float rotation; int opacity; sf::Uint8 alpha; };
    // The direction is wrapped into 0 to 359, also from below: -90 gives 270, and the smallest
    // int, -128 modulo 360, gives 232. Opacity keeps its low eight bits instead of being clamped,
    // so 256 becomes 0 and -1 becomes 255. The smallest int is spelled as a subtraction because
    // 2147483648 is not an int literal.
    const Case cases[] = {{270, 270, 255, 255}, {-90, 270, 256, 0}, {450, 90, -1, 255}, {-2147483647 - 1, 232, 0, 0}};
    for (const Case& c : cases) {
        Object rotated = kit::MakeObject("r", Frames(1, 40, 20), false);
        rotated.x = 100;
        rotated.y = 50;
        rotated.direction = c.direction;
        rotated.opacity = c.opacity;
        UpdateSpriteWithClock(rotated, 0);
        const Sprite sprite = rotated.GetCurrentSprite();
        // A rotated sprite turns about its centre. The origin is half the picture, (20, 10), and
        // the position is moved by the same amount, (100 + 20, 50 + 10), so that at angle 0 the
        // picture covers the same area as a normal sprite.
        EXPECT_EQ(sprite.position, sf::Vector2f(120, 60));
        EXPECT_EQ(sprite.origin, sf::Vector2f(20, 10));
        EXPECT_FLOAT_EQ(sprite.rotation, c.rotation) << c.direction;
        EXPECT_EQ(sprite.color.a, c.alpha) << c.opacity;
        EXPECT_EQ(rotated.GetWidth(), 40);   // the unrotated size
        EXPECT_EQ(rotated.GetHeight(), 20);
    }
}

TEST(ObjectSetters, RefuseImagesAndAnimationsThatDoNotExist) {
    ErrorReport report;
    Object object = kit::MakeObject("Ball", Frames(3));
    // The object holds a plain pointer, so the report is declared first and outlives it.
    object.errorReport = &report;
    object.SetSprite(3);
    object.SetSprite(-1);
    // With three images the valid numbers are 0 to 2. This accepted call sits between refused ones
    // to give the later checks a value other than 0 to preserve.
    object.SetSprite(2);
    EXPECT_EQ(object.currentImage, 2);
    object.SetAnimation(0);   // the current one: nothing changes
    EXPECT_EQ(object.currentImage, 2);
    object.SetAnimation(1);
    object.SetAnimation(-4);
    const std::vector<std::string> expected{
        "Impossible de changer l'image de Ball : L'image demandée (3) dépasse le nombre d'image de l'animation n°0",
        "Impossible de changer l'image de Ball : L'image demandée (-1) est inférieure à 0.",
        "L'animation n°1 pour l'objet nommé Ball n'a pas pu être trouvée ou est vide",
        "L'animation n°-4 pour l'objet nommé Ball n'a pas pu être trouvée ou est vide",
    };
    EXPECT_EQ(report.messages, expected);
    // The vectors of the report run in parallel: index i in each of them belongs to the same
    // message. These setters are called outside an event, and the event number is -1.
    for (std::size_t i = 0; i < report.messages.size(); ++i) {
        EXPECT_EQ(report.objects[i], "Ball");
        EXPECT_EQ(report.events[i], -1);
        EXPECT_EQ(report.levels[i], 1);
    }
}

TEST(ObjectSetters, AnimationWithoutImagesForTheDirectionIsRefused) {
    ErrorReport report;
    Object object = kit::MakeObject("Ball", Frames(2), true, 1, true, 1);
    Animation second(1);   // two slots, neither loaded
    object.animations.push_back(second);
    object.errorReport = &report;
    // Starts away from 0 so that the reset to the first image, made when the animation is
    // accepted, can be seen below.
    object.currentImage = 1;
    object.SetAnimation(1);
    EXPECT_EQ(object.animation, 0);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_EQ(report.messages[0], "L'animation n°1 pour l'objet nommé Ball n'a pas d'images.");
    // The loaded flag is the one thing that differs between the refused call and the accepted one,
    // so SetAnimation decides by it.
    object.animations[1].spritesLoaded[0] = true;
    object.SetAnimation(1);
    EXPECT_EQ(object.animation, 1);
    EXPECT_EQ(object.currentImage, 0);
}

// Objects whose lists do not fit their numbers: never a crash, one "Affichage" line per object and
// message however many frames run.
TEST(ObjectDrawing, BrokenStatesAreSkippedAndLoggedOnce) {
    ErrorReport report;
    // breakIt is a plain function pointer, so the lambdas in the table can't capture anything.
    struct Case { const char* name; void (*breakIt)(Object&); std::string line; bool recovers = false; };
    const Case cases[] = {
        {"anim", [](Object& o) { o.animation = 5; },
         "L'animation actuelle de animest invalide. ( Supérieure au nombre d'animation de l'objet )"},
        {"negative", [](Object& o) { o.animation = -1; },
         "L'animation actuelle de negativeest invalide. ( Supérieure au nombre d'animation de l'objet )"},
        {"dir", [](Object& o) { o.direction = 9; },
         "La direction actuelle de direst invalide. ( Supérieure au nombre de directions autorisées par objet )"},
        {"rot", [](Object& o) { o.animations[0].typeNormal = false; o.animations[0].sprites.clear(); },
         "La direction actuelle de rotest invalide. ( Aucune direction 0 )"},
        {"empty", [](Object& o) { o.animations[0].sprites[0].clear(); },
         "L'animation actuelle de emptyest invalide. ( Aucune image dans l'animation )"},
        {"image", [](Object& o) { o.currentImage = 7; }, "L'image actuelle dépasse le nombre d'image de l'animation."},
        {"untimed", [](Object& o) { o.animations[0].frameTimes.clear(); o.animations[0].loop.clear(); o.currentImage = 4; },
         "L'image actuelle dépasse le nombre d'image de l'animation.", true},   // steps back one image per update
    };
    NullRenderTarget target;
    for (const Case& c : cases) {
        // A fresh log for each case: "image" and "untimed" expect the same text, and a shared
        // folder would count it twice.
        kit::ScopedFolder folder;
        Object object = kit::MakeObject(c.name, Frames(2), true, 0.0f, false);
        object.errorReport = &report;
        c.breakIt(object);
        for (int frame = 0; frame < 5; ++frame) {
            // In the untimed case image 4 goes to 3, 2 and then 1, so with two images the object
            // is back in range by the third of the five frames.
            object.UpdateSprite();
            object.DrawObject(target);
            // The setters also run on the broken object, with numbers that are out of range
            // themselves.
            object.SetSprite(99);
            object.SetDirection(9);
        }
        if (!c.recovers) {
            // A broken object answers with an empty sprite and a width of 0 instead of reaching
            // into a list slot that isn't there.
            EXPECT_EQ(object.GetCurrentSprite().image, nullptr) << c.name;
            EXPECT_EQ(object.GetWidth(), 0) << c.name;
        }
        EXPECT_EQ(folder.LogCount("Affichage", c.line), 1) << c.name;
    }
}

TEST(ObjectDrawing, HiddenObjectIsNeitherDrawnNorLogged) {
    kit::ScopedFolder folder;
    Object object = kit::MakeObject("h", Frames(1));
    object.hidden = true;
    // An animation number that would be logged if the object were drawn, so the empty log shows
    // that hidden is looked at first.
    object.animation = 3;
    NullRenderTarget target;
    object.DrawObject(target);
    EXPECT_EQ(folder.Log().find("Affichage"), std::string::npos);
}

TEST(ObjectAnimation, DirectionWithoutTimingKeepsItsImage) {
    // With an image time of 0 and looping, direction 0 would change image at each update; staying
    // on image 0 below is therefore due to the missing timing of direction 1.
    Object object = kit::MakeObject("o", Frames(3), true, 0.0f, true, 1);
    object.AddSprite(Sprite(kit::Picture(5, 5)), 0, 1);
    object.AddSprite(Sprite(kit::Picture(5, 5)), 0, 1);
    object.direction = 1;   // the game defines timing for direction 0 only
    EXPECT_EQ(Animate(object, 1.0f, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(object.GetCurrentSprite().position, sf::Vector2f(0, 0));
}

}  // namespace
