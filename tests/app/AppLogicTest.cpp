// The main window's pure helpers, without a display.

#include "EditorFrameProbe.h"
#include "app/GameFingerprint.h"
#include "app/LoadingProgress.h"
#include "app/MainAuiManager.h"
#include "app/SceneNames.h"
#include "model/Game.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fills each list that the fingerprint cases index, such as imageFiles[1] or scenes[0].events[0].
// Emptying one of them here would make those cases read past the end of a vector.
Game SampleGame() {
    Game game;
    game.name = "Jeu";
    game.imageNames = {"a", "b"};
    game.imageFiles = {"a.png", "b.png"};
    Scene scene;
    scene.name = "Scène";
    Object object;
    object.name = "balle";
    Animation animation(0);
    animation.imageNames = {"a;b"};
    animation.loop = {true};
    animation.frameTimes = {1};
    object.animations.push_back(animation);
    scene.objects.push_back(object);
    Position position;
    position.objectName = "balle";
    scene.positions.push_back(position);
    Event event;
    event.type = "Dossier";
    event.text1 = "d";
    scene.events.push_back(event);
    game.scenes.push_back(scene);
    return game;
}

}  // namespace

// The expected name is the prefix plus the lowest number from 1 that no scene bears, so gaps are
// filled: with 1 and 3 taken, the answer is 2.
TEST(SceneNames, FirstFreeNumberOfTheSeries) {
    struct Case {
        std::vector<const char*> existing;
        const char* prefix;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "Nouvelle scène ", "Nouvelle scène 1"},
        {{"Nouvelle scène 1", "Nouvelle scène 3"}, "Nouvelle scène ", "Nouvelle scène 2"},
        {{"Nouvelle scène 1", "Nouvelle scène 2"}, "Nouvelle scène ", "Nouvelle scène 3"},
        {{"nouvelle scène 1"}, "Nouvelle scène ", "Nouvelle scène 1"},   // case counts
        {{"Scene copiée 1"}, "Scene copiée ", "Scene copiée 2"},
    };
    for (const Case& c : cases) {
        std::vector<Scene> scenes;
        for (const char* n : c.existing) {
            scenes.emplace_back();
            scenes.back().name = n;
        }
        EXPECT_EQ(FreeSceneName(scenes, c.prefix), c.expected) << c.prefix;
    }
}

TEST(SceneNames, CurrentIndexFollowsItsScene) {
    struct Removal {
        int current, removed, countBefore, expected;
    };
    // countBefore still includes the removed scene, so the highest index left is countBefore - 2.
    // For {5, 0, 3} that is 1, although 5 - 1 would give 4; for {0, 0, 1} the result stays at 0
    // and does not become -1.
    const Removal removals[] = {
        {2, 0, 3, 1},   // a scene before the current one: the index follows it down
        {1, 1, 3, 1},   // the current scene itself: the next one takes its place
        {2, 2, 3, 1},   // the last, current scene: the new last one
        {0, 0, 1, 0},   // no scene left
        {0, 2, 3, 0},   // a scene after it: nothing moves
        {5, 0, 3, 1},   // an index already past the end ends on a valid scene
    };
    for (const Removal& r : removals)
        EXPECT_EQ(IndexAfterRemoval(r.current, r.removed, r.countBefore), r.expected)
            << r.current << " " << r.removed << " " << r.countBefore;
    // Inserting at or before the current index pushes the current scene up by one, so 1 becomes 2
    // for positions 0 and 1; position 2 lies after it and changes nothing.
    EXPECT_EQ(IndexAfterInsertion(1, 0), 2);
    EXPECT_EQ(IndexAfterInsertion(1, 1), 2);
    EXPECT_EQ(IndexAfterInsertion(1, 2), 1);
}

TEST(GameFingerprint, ChangesWithEverySavedFieldOnly) {
    const Game base = SampleGame();
    // The copy holds its strings and vectors at other addresses, so this equality shows that the
    // fingerprint depends on contents and not on pointers.
    EXPECT_EQ(GameFingerprint(base), GameFingerprint(Game(base)));

    // Each new value must differ from what SampleGame sets or leaves at its default, or the check
    // below fails for the wrong reason. The swap covers order, and the empty folder and scene
    // cover list length.
    const std::function<void(Game&)> savedChanges[] = {
        [](Game& g) { g.name = "Autre"; },
        [](Game& g) { g.windowWidth = 801; },
        [](Game& g) { g.portable = true; },
        [](Game& g) { g.imageFiles[1] = "c.png"; },
        [](Game& g) { std::swap(g.imageNames[0], g.imageNames[1]); },
        [](Game& g) { g.imageFolders.emplace_back(); },
        [](Game& g) { g.scenes[0].name = "S2"; },
        [](Game& g) { g.scenes[0].backgroundBlue = 0; },
        [](Game& g) { g.scenes[0].objects[0].animations[0].frameTimes[0] = 0.5f; },
        [](Game& g) { g.scenes[0].objects[0].animations[0].loop[0] = false; },
        [](Game& g) { g.scenes[0].positions[0].x = 3; },
        [](Game& g) { g.scenes[0].events[0].text1 = "e"; },
        [](Game& g) { g.scenes.emplace_back(); },
    };
    // Each change is made alone on a fresh copy, so a field that the fingerprint misses cannot
    // hide behind another change. The number in the failure message is the position in
    // savedChanges, from 0.
    for (size_t i = 0; i < std::size(savedChanges); ++i) {
        Game changed = base;
        savedChanges[i](changed);
        EXPECT_NE(GameFingerprint(changed), GameFingerprint(base)) << "change " << i;
    }

    // The opposite direction: a fingerprint taken over every field would pass the loop above and
    // fail here.
    Game folded = base;
    folded.scenes[0].events[0].collapsed = true;   // editor state, never saved
    EXPECT_EQ(GameFingerprint(folded), GameFingerprint(base));
}

TEST(LoadingProgress, LineKeepsSixSignificantDigitsAndPercentSigns) {
    struct Case {
        const char* text;
        float percent;
        const char* expected;
    };
    // Whole numbers show no decimals, and 100 / 3 is cut to 33.3333. The last case would go wrong
    // if the text were ever used as a format string, since its %s and %d must come out unchanged.
    const Case cases[] = {
        {"Chargement de la scène terminé", 100, "Chargement : Chargement de la scène terminé ( 100 % )"},
        {"a", 12.5f, "Chargement : a ( 12.5 % )"},
        {"b", 100.f / 3, "Chargement : b ( 33.3333 % )"},
        {"100%s%d.png", 0, "Chargement : 100%s%d.png ( 0 % )"},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadingProgressLine(c.text, c.percent).utf8_string(), c.expected);
}

TEST(SceneCanvas, SidesAreClampedToWhatATextureHolds) {
    struct Case {
        int side, limit, expected;
    };
    // The result lies between 1 and the smaller of the limit and 8192: 9000 under a limit of 16384
    // gives 8192, while 5000 under 4096 gives 4096.
    const Case cases[] = {
        {800, 8192, 800}, {0, 8192, 1}, {-40, 8192, 1}, {100000, 8192, 8192}, {9000, 16384, 8192}, {5000, 4096, 4096},
    };
    for (const Case& c : cases) EXPECT_EQ(EditorFrameProbe::ClampCanvasSide(c.side, c.limit), c.expected);
}

// A floating pane's saved rectangle fitted to a screen of 1000 x 800 starting at (0, 30).
TEST(MainAuiManager, FitInsideMovesThenShrinks) {
    struct Case {
        wxRect rect;
        wxRect expected;
    };
    // The area ends at x = 1000 and y = 30 + 800 = 830, so a pane of 300 x 200 can start at 700,
    // 630 at the furthest.
    const wxRect area(0, 30, 1000, 800);
    const Case cases[] = {
        {{100, 100, 300, 200}, {100, 100, 300, 200}},     // already inside
        {{5000, 4000, 300, 200}, {700, 630, 300, 200}},   // far right and below
        {{-400, -50, 300, 200}, {0, 30, 300, 200}},       // left of and above the screen
        {{900, 700, 300, 200}, {700, 630, 300, 200}},     // partly out
        {{-10, 100, 3000, 2000}, {0, 30, 1000, 800}},     // larger than the screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainAuiManager::FitInside(c.rect, area), c.expected) << c.rect.x << "," << c.rect.y;
}
