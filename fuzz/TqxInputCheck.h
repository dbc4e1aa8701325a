#pragma once

// What the TQX converter must do with any bytes, shared by its fuzz target and the replay of its
// corpus: refuse without touching the game, or add exactly one scene "Menu" to a game whose lists
// stay in step and that saves and loads again.

#include "fuzz/GameListsInStep.h"
#include "model/Game.h"
#include "model/OpenSaveGame.h"
#include "model/ProjectFileWriter.h"
#include "tqxconvert/TqxConverter.h"

#include <string>
#include <string_view>

// Empty when the converter behaved, else what went wrong.
inline std::string CheckTqxInput(std::string_view bytes) {
    Game game;
    game.name = "Avant";
    game.imageNames = {"fond"};
    game.imageFiles = {"fond.png"};
    game.scenes.emplace_back().name = "Scene1";
    const std::string before = ProjectFileWriter::Print(game);

    if (!TqxConverter::Convert(bytes, "/fuzz/", game))
        return ProjectFileWriter::Print(game) == before ? std::string() : "a refused file changed the game";
    if (!ListsInStep(game)) return "the converted game's lists are out of step";
    if (game.scenes.size() != 2 || game.scenes[1].name != "Menu") return "no single scene \"Menu\" was added";
    Game again;
    if (!OpenSaveGame("/fuzz/Jeu.jov", Game()).OpenFromMemory(ProjectFileWriter::Print(game), again))
        return "the converted game does not load once saved";
    return std::string();
}
