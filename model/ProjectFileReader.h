#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class Game;

// Reads the bytes of a project file into a game. Lenient: every missing piece logs its French
// warning, takes its default, and reading goes on; only bytes that are not an XML document fail.
class ProjectFileReader {
public:
    // `game` comes in holding what the file may leave unchanged (name, author, window size); its
    // image bank, folders and scenes are replaced by the file's. The bytes are Windows-1252 unless
    // their declaration names UTF-8. Lists that must stay parallel always do: a missing entry gets
    // a stand-in (an empty text, a false flag) next to its warning.
    // False when the bytes do not load as XML or hold no element: `game` is then unchanged, nothing
    // was logged, and `errorText` holds a short English description of the XML error.
    static bool Read(std::string_view bytes, Game& game, std::string& errorText);
    // The two ways `Read` takes. A file laid out as this program saves it (plain markup, the
    // elements in the order they are written) is read in one pass, straight into the game; false,
    // with `game` untouched and nothing logged, for any other.
    static bool ReadStreamed(std::string_view bytes, Game& game);
    // Any file, through a parsed tree of the whole document: the same game, warnings and failures.
    // Markup with more attributes on one element than AttributeCounter::kMostAttributes is
    // refused before parsing.
    static bool ReadThroughTree(std::string_view bytes, Game& game, std::string& errorText);
    // The same from a file; one that cannot be opened or is no regular file gives "Failed to open
    // file", without waiting on a named pipe.
    static bool ReadFile(const std::string& path, Game& game, std::string& errorText);

    // No project comes near this size; a larger file is refused before it is read.
    static constexpr size_t kLargestProjectFile = size_t{1} << 30;
};
