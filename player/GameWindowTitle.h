#pragma once

#include <cstddef>
#include <string>

class Game;

// The title of the game window while scene `sceneIndex` plays: the scene's title, else the game's
// name, else "Orvella", so that the window is never left unnamed. An index past the scenes counts
// as a scene without a title.
std::string GameWindowTitle(const Game& game, std::size_t sceneIndex);
