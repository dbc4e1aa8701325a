/*
 * Takes the first title that isn't empty; the bounds test comes before the indexing, so any
 * `sceneIndex` is accepted.
 */
#include "player/GameWindowTitle.h"

#include "model/Game.h"

std::string GameWindowTitle(const Game& game, std::size_t sceneIndex) {
    if (sceneIndex < game.scenes.size() && !game.scenes[sceneIndex].windowTitle.empty())
        return game.scenes[sceneIndex].windowTitle;
    if (!game.name.empty())
        return game.name;
    return "Orvella";
}
