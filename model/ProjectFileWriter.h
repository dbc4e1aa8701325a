#pragma once

#include <string>

class Game;

// Prints a game as the bytes of a project file. Each element and attribute stands in the order
// the format fixes; numbers are written without the C locale.
class ProjectFileWriter {
public:
    // The whole file: Windows-1252 bytes under the declaration "ISO-8859-1", or, when some text
    // holds a character that code page lacks, UTF-8 bytes under "UTF-8" so that nothing is lost.
    // Lists that should be parallel but differ in length are written up to the shorter one.
    static std::string Print(const Game& game);
};
