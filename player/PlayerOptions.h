#pragma once

#include <SFML/Window/Keyboard.hpp>

#include <string>
#include <vector>

// What the command line of "Start" asks for. A player types no option; the others exist for the
// automated tests, which play a fixed number of frames and look at the last one.
struct PlayerOptions {
    bool help = false;
    int frames = 0;                               // frames to play before stopping; 0 plays until the game ends
    std::string screenshot;                       // the last frame is saved there when set
    std::vector<sf::Keyboard::Key> heldKeys;      // held down at every frame, as if the player held them
};

// Reads the arguments that follow the program name. False, with `error` in French and `options`
// unchanged, for an unknown option, a missing value or a value out of range.
bool ParsePlayerOptions(const std::vector<std::string>& args, PlayerOptions& options, std::string& error);

// The text of "Start --help".
std::string PlayerHelpText();
