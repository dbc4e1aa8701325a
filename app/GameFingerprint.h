#pragma once

#include <cstdint>

class Game;

// A 64-bit digest of everything a project file keeps of a game (editor-only state such as folded
// event folders is left out), to tell whether the game changed since it was opened or saved.
std::uint64_t GameFingerprint(const Game& game);
