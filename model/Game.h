#pragma once

#include "Dossier.h"
#include "Scene.h"

#include <string>
#include <vector>

// The project: game properties, the image bank (two parallel lists), its folders and the scenes.
class Game {
public:
    Game() = default;
    Game(const Game&) = default;
    Game& operator=(const Game&) = default;
    Game(Game&&) noexcept = default;
    Game& operator=(Game&&) noexcept = default;
    virtual ~Game() = default;

    std::string name;
    std::string author;
    int windowWidth = 800;
    int windowHeight = 600;
    bool portable = false;
    std::vector<std::string> imageFiles;
    std::vector<std::string> imageNames;
    std::vector<Dossier> imageFolders;
    std::vector<Scene> scenes;
};
