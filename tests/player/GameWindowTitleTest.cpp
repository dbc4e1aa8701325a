/*
 * Checks by a table which text becomes the window title: the scene's title first, then the game's
 * name, then "Orvella".
 */
#include "model/Game.h"
#include "player/GameWindowTitle.h"

#include <gtest/gtest.h>

namespace {

TEST(GameWindowTitle, FallsBackToTheGameNameThenToOrvella) {
    struct Case {
        const char* sceneTitle;
        const char* gameName;
        std::size_t scene;
        const char* expected;
    };
    const Case cases[] = {
        {"Niveau 1", "Mon jeu", 0, "Niveau 1"},
        {"", "Mon jeu", 0, "Mon jeu"},
        {"", "", 0, "Orvella"},
        {"Niveau 1", "", 0, "Niveau 1"},
        {"Niveau 1", "Mon jeu", 5, "Mon jeu"},   // no such scene
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Game game;
        game.name = c.gameName;
        // The game has scene 0 alone, so index 5 is out of range and has to give the game's name.
        game.scenes.emplace_back();
        game.scenes[0].windowTitle = c.sceneTitle;
        EXPECT_EQ(GameWindowTitle(game, c.scene), c.expected);
    }
}

}  // namespace
