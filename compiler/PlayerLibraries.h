#pragma once

// The shared libraries the game player "Start" loads that a player's desktop cannot be expected to
// have (SFML and the audio libraries and codecs it loads, Crypto++, wxBase, tinyxml2, and whatever
// they load in turn), found from the program itself and copied into the compiled game's "lib/",
// where the player's run path makes the loader take them first.
//
// What a Linux desktop always has is left to the player's system, with everything only it loads:
// the C library and its loader, the C++ runtime, OpenGL and its dispatch libraries, X11 and XCB,
// ALSA and udev. Those must match the player's kernel, graphics driver and display server.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct PlayerLibrary {
    std::string name;     // as the objects ask for it ("libogg.so.0"): the name of its copy
    std::string source;   // the file the loader maps for it on this machine
};

class PlayerLibraries {
public:
    // The compiled game's folder of libraries, beside "Start".
    static constexpr const char* kFolder = "lib";

    // True for a library that comes from the player's own system (see above), by its name.
    static bool IsLeftOut(std::string_view name);

    // Lists the libraries `program` loads, minus those left out and those only they load, in the
    // order the loader meets them. A file that is no ELF object (a script, a missing file) loads
    // none. False when one cannot be found or read: `missing` then names it (the program's file
    // name when the program itself cannot be read or asks for another loader than the editor's)
    // and `libraries` is empty.
    static bool Find(const std::string& program, std::vector<PlayerLibrary>& libraries, std::string& missing);

    // Copies each library into `folder`, which is created when missing, under its name and through
    // a temporary one, so that a game running from the folder keeps its libraries and each copy
    // appears whole. False at the first one that cannot be copied, named by `failed`; the copies
    // made before it stay.
    static bool CopyInto(const std::vector<PlayerLibrary>& libraries, const std::string& folder, std::string& failed);

    // The walk behind Find, with the loader and the files given: `locate` gives the file of a
    // library name ("" when the loader does not find it), `readNeeded` the names a file asks for
    // (false when it cannot be read).
    using Locate = std::function<std::string(const std::string& name)>;
    using ReadNeeded = std::function<bool(const std::string& file, std::vector<std::string>& needed)>;
    static bool Collect(const std::vector<std::string>& needed, const Locate& locate, const ReadNeeded& readNeeded,
                        std::vector<PlayerLibrary>& libraries, std::string& missing);
};
