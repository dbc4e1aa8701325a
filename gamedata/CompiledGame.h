#pragma once

// Loading a compiled game folder: its data file "gam.eov", read with the pass phrase stored in the
// folder's settings file.

#include <string>

class Game;

// The data file's name in a compiled game folder.
inline constexpr const char* kCompiledDataFile = "gam.eov";

// Reads folder/"gam.eov" with the phrase of folder/"compilation.cfg" and loads the project file it
// holds into `game`. The resources it names are bare file names, relative to the folder (a game
// marked portable gets them re-based on the folder, as the project reader does). On failure `game`
// is unchanged and `error` says in French why: the data file or the phrase missing, a text that is
// not Base64, a wrong phrase or damaged bytes, or a project file the reader refuses.
bool LoadCompiledGame(const std::string& folder, Game& game, std::string& error);
