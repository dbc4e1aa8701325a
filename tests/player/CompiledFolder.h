#pragma once

// A compiled game folder made by a test: a copy of the staged "Start", the pass phrase setting and
// "gam.eov" written from a game as the compile step writes them, and pictures.

#include "RunProgram.h"

#include "model/Game.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>

#include <string>
#include <vector>

namespace playertest {

// Any valid phrase: the tests write the setting themselves.
inline constexpr const char* kPhrase = "Essai0123456789Abcde";

class CompiledFolder {
public:
    // A fresh folder holding "Start" and a setting with kPhrase.
    CompiledFolder();
    CompiledFolder(const CompiledFolder&) = delete;
    CompiledFolder& operator=(const CompiledFolder&) = delete;

    std::string Path(const std::string& name = "") const;
    // Writes "gam.eov" holding `game`'s project file, encrypted with `phrase`.
    void WriteGame(const Game& game, const std::string& phrase = kPhrase);
    void WritePicture(const std::string& name, unsigned side, sf::Color colour);
    // Runs this folder's "Start" from `workingFolder` (another folder by default, so that the
    // player must find its own).
    ProgramRun Run(const std::vector<std::string>& args, ProgramSettings settings = {}) const;

private:
    TempFolder m_folder;
};

// A scene with one object "Bloc" of the picture "bloc" (file bloc.png) placed at (x, y) and, when
// `key` is not empty, the event: key pressed -> add to "Bloc" a force of 300 p/s in x.
Scene BlockScene(const std::string& title, float x, float y, const std::string& key = "Right");
// An event of one condition and one global action.
Event OneEvent(const std::string& condition, std::vector<std::string> conditionParameters,
               const std::string& action, std::vector<std::string> actionParameters);
// A game of 320 x 240 with the picture "bloc" -> bloc.png.
Game BlockGame();

void WriteText(const std::string& path, const std::string& text);

// The leftmost column holding `colour`, or -1.
int LeftmostColumn(const sf::Image& image, sf::Color colour);

}  // namespace playertest
