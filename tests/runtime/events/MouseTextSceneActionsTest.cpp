/*
 * Runs actions whose effect lies outside the objects: cursor position and visibility, queued
 * texts, named timers and the change of scene. Most go through s.Action, and the test then reads
 * the window, scene.texts or the timer lists to see what happened. The scene change is instead
 * looked up in the registry and called directly, because its result is a returned name. Copies of
 * the random generator show whether an expression was evaluated at all.
 */
#include "EventsTestKit.h"

#include "runtime/events/MouseCursor.h"

#include <gtest/gtest.h>

#include <random>

using events_kit::EventsScene;
using events_kit::Params;

namespace {

TEST(MouseActions, CentreTheCursor) {
    struct Case { const char* code; unsigned width; unsigned height; sf::Vector2i cursor; int mouseX; int mouseY; };
    static const Case kCases[] = {
        {"CentreSouris", 800, 600, {400, 300}, 400, 300},
        {"CentreSouris", 801, 601, {400, 300}, 400, 300},
        {"CentreSourisX", 800, 600, {400, 20}, 400, 20},
        {"CentreSourisY", 800, 600, {10, 300}, 10, 300},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        s.window.SetSize({c.width, c.height});
        // The codes for one axis keep the other coordinate from these values: "CentreSourisX" ends
        // at 400, 20. Halving truncates, so 801 × 601 gives 400, 300. The view offset of 30 must
        // not reach the cursor position.
        s.scene.data.mouseX = 10;
        s.scene.data.mouseY = 20;
        s.scene.data.viewLeft = 30;
        s.Action(c.code, {});
        EXPECT_EQ(s.window.CursorPosition(), c.cursor) << c.code;
        EXPECT_EQ(s.scene.data.mouseX, c.mouseX) << c.code;
        EXPECT_EQ(s.scene.data.mouseY, c.mouseY) << c.code;
        // Later conditions of the frame see the moved mouse, plus the view.
        EXPECT_TRUE(s.Condition("SourisX", {std::to_string(c.mouseX + 30), "="})) << c.code;
    }
}

// A cursor hidden by a scene is shown again when the test mode stops.
TEST(MouseActions, HideShowAndRestore) {
    EventsScene s;
    s.Action("CacheSouris", {});
    EXPECT_FALSE(s.window.CursorVisible());
    s.Action("MontreSouris", {});
    EXPECT_TRUE(s.window.CursorVisible());
    s.Action("CacheSouris", {});
    // The cursor has to be hidden again just before this call, or the check after it would pass
    // without any restoring.
    RestoreMouseCursor(s.window);
    EXPECT_TRUE(s.window.CursorVisible());
}

TEST(EcrireTexte, ColourSizeAndPosition) {
    // The colour text is split at semicolons: fewer than three pieces give white, and a fourth is
    // ignored. Channels are truncated towards zero and held to 0 to 255, so 127.9 gives 127 and
    // -0.9 gives 0. The size keeps its fraction and is held to 0 to 1000.
    struct Case { const char* colour; const char* size; sf::Color expected; float characterSize; };
    static const Case kCases[] = {
        {"255;0;0", "30", sf::Color(255, 0, 0), 30},
        {"255;0", "30", sf::Color::White, 30},
        {"0;0;255;7", "12.5", sf::Color(0, 0, 255), 12.5f},
        {"127.9;0;0", "0", sf::Color(127, 0, 0), 0},
        {"-5;300;1+", "1+", sf::Color(0, 255, 255), 1000},   // out of range and failed values are clamped
        {"-0.9;2;3", "-4", sf::Color(0, 2, 3), 0},
        {"", "5000", sf::Color::White, 1000},
    };
    for (const Case& c : kCases) {
        EventsScene s;
        s.Action("EcrireTexte", {"Score", "10", "20.5", c.colour, c.size});
        // ASSERT ends the test here if nothing was queued, since texts[0] would then read past the
        // end.
        ASSERT_EQ(s.scene.texts.size(), 1u) << c.colour;
        const QueuedText& text = s.scene.texts[0];
        EXPECT_EQ(text.colour, c.expected) << c.colour;
        EXPECT_EQ(text.characterSize, c.characterSize) << c.size;
        EXPECT_EQ(text.x, 10);
        EXPECT_EQ(text.y, 20.5f);
        EXPECT_EQ(text.text, "Score");
    }
}

TEST(EcrireTexte, FewerThanThreePiecesAreNotEvaluated) {
    EventsScene s;
    // Comparing generators compares their whole state, so a single draw by either piece would
    // show.
    const std::mt19937 before = s.scene.random;
    s.Action("EcrireTexte", {"t", "0", "0", "VAL(random[9]);VAL(random[9])", "10"});
    EXPECT_TRUE(s.scene.random == before);
}

TEST(EcrireTexte, ExpressionsSeeThePickedListWhenLocal) {
    EventsScene s;
    s.AddObject("A", 5);
    s.AddObject("A", 7);
    // Index 1 is the A at x 7. The local call reads it, while the global call reads the first A of
    // the scene, at x 5; this holds for the text and the position alike.
    s.picked = {1};
    s.Action("EcrireTexte", {"x=CAL\"OBJ(A[x])\"", "OBJ(A[x])", "0", "", "10"}, true);
    s.Action("EcrireTexte", {"x=CAL\"OBJ(A[x])\"", "OBJ(A[x])", "0", "", "10"});
    ASSERT_EQ(s.scene.texts.size(), 2u);
    EXPECT_EQ(s.scene.texts[0].text, "x=7");
    EXPECT_EQ(s.scene.texts[0].x, 7);
    EXPECT_EQ(s.scene.texts[1].text, "x=5");
    EXPECT_EQ(s.scene.texts[1].x, 5);
}

TEST(ResetTimer, StartsOrRestartsByExactName) {
    EventsScene s;
    s.Action("ResetTimer", {"t"});
    // Without this advance the elapsed time would be 0 even if the second call restarted nothing.
    // Restarting must also reuse the entry, as the single name in the list shows.
    s.clock.Advance(3);
    s.Action("ResetTimer", {"t"});
    EXPECT_EQ(s.scene.timerNames, (std::vector<std::string>{"t"}));
    EXPECT_EQ(s.scene.timers[0].ElapsedSeconds(), 0);
    s.Action("ResetTimer", {"u"});
    s.Action("ResetTimer", {"T"});
    EXPECT_EQ(s.scene.timerNames, (std::vector<std::string>{"t", "u", "T"}));
    EXPECT_EQ(s.scene.timers.size(), 3u);
}

TEST(SceneAction, ReturnsTheNameUnchanged) {
    EventsScene s;
    // The event is filled by hand with one action, whose code, local flag and parameters sit at
    // the same index of three parallel lists. The trailing space of the name must survive.
    s.scene.events.push_back(Event());
    s.scene.events[0].actionCodes = {"Scene"};
    s.scene.events[0].actionLocal = {false};
    s.scene.events[0].actionParameters = {{"Niveau 2 "}};
    const ActionEntry entry = s.registry.FindAction("Scene");
    // ASSERT stops before sceneChange is called on an entry of another form.
    ASSERT_EQ(entry.form, ActionForm::SceneChange);
    EXPECT_EQ(entry.sceneChange(s.scene, s.picked, 0, 0), "Niveau 2 ");
}

}  // namespace
