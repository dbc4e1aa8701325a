#include "model/Game.h"

#include <gtest/gtest.h>

TEST(ModelDefaults, NewGameHasDefaultWindowAndNoContent) {
    Game game;
    EXPECT_EQ(game.windowWidth, 800);
    EXPECT_EQ(game.windowHeight, 600);
    EXPECT_FALSE(game.portable);
    EXPECT_TRUE(game.scenes.empty());
}
