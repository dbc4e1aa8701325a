#pragma once

// Brings the main menu of a game made with Tessaquill 3.1.60 (a ".tqx" XML file) into a game: the
// TQX game's name and author, five of its images and a new last scene "Menu" that rebuilds the menu.

#include <cstddef>
#include <string>
#include <string_view>

class Game;

class TqxConverter {
public:
    // Converts the file at `path` into `game`. Image paths the file gives relative are taken from
    // the file's folder. True on success; what the file lacks (a value, "Info" or "MainMenu") is
    // read as empty and named in one warning. False when the file does not load, is a portable TQX
    // game or the conversion fails: the reason is logged at error level and `game` is unchanged.
    static bool ConvertFile(const std::string& path, Game& game);
    // The same from the file's bytes; `folder` is where relative image paths start from (empty for
    // the current folder, else ending with '/').
    static bool Convert(std::string_view bytes, const std::string& folder, Game& game);

    // An image path of the TQX file as the converted game keeps it: a relative one is put under
    // `folder`; an absolute one (also a Windows one with its drive) and the empty text stay as they are.
    static std::string ImagePath(const std::string& folder, const std::string& value);
    // The folder part of a file path, ending with '/', or empty for a bare file name.
    static std::string FolderOf(const std::string& path);

    // No TQX game comes near this size; a larger file is refused before it is read, and so is one
    // with more attributes on an element than AttributeCounter::kMostAttributes.
    static constexpr size_t kLargestFile = size_t{64} << 20;
};
