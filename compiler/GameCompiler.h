#pragma once

// The compile step without its dialog: gathers a copy of the game into the compiled game folder
// "Compil/" (resources under distinct bare names, the encrypted data file "gam.eov", the settings
// file holding its pass phrase, the game runtime "Start" and, in "lib/", the shared libraries it
// needs beyond the player's system). The given game is never changed.

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class Game;

// What the compile step shows while it runs; the dialog puts it on its labels and gauge.
class CompileProgress {
public:
    virtual ~CompileProgress() = default;
    virtual void Upper(const wxString& text) = 0;
    virtual void Lower(const wxString& text) = 0;
    virtual void Gauge(int percent) = 0;
};

struct CompileFolders {
    std::string work;      // where "compil.jov" and "Compil/" go: the editor's folder
    std::string program;   // where "Start" and the build's settings file lie: the editor's program folder
};

// One file the game runtime needs beside "gam.eov", copied from the program folder.
struct RuntimeFile {
    const char* name;
    const char* failure;   // the error when it cannot be copied
};
// On Linux the runtime is the one program "Start". The libraries it loads beyond the player's system
// (its audio libraries among them) go into "Compil/lib/", found from the program (PlayerLibraries).
inline constexpr RuntimeFile kRuntimeFiles[] = {
    {"Start", "Impossible de créer l'executable dans le répertoire Compil."},
};

// The steps that write, in their order. Everything up to Libraries is written into a staging folder
// beside "Compil/"; Switch puts it in place of "Compil/" in one rename; OldEntries then moves in
// what the previous folder held besides the game (the player's log, the user's own files).
enum class CompileStep { Resources, WorkingFile, DataFile, Settings, Runtime, Libraries, Switch, OldEntries };

// Test seam: asked before each step; true makes that step fail as a full disk would.
using CompileFault = std::function<bool(CompileStep)>;

class GameCompiler {
public:
    static constexpr const char* kFolder = "Compil";
    static constexpr const char* kWorkingFile = "compil.jov";

    // The names the compile step and the player use in the compiled game folder themselves: a
    // resource of one of these names is copied under a numbered one ("Start_2").
    static std::vector<std::string> ReservedNames();

    // Runs the whole step. A missing resource or runtime file, or a file that is no picture or
    // sound, is logged and the step goes on without it; any other failure (no pass phrase, a file
    // that cannot be written, a library of "Start" not found or not copied, "Compil" that cannot be
    // replaced) stops it: the error is logged,
    // `failure` receives a short text for the progress label, "Compil/" is left exactly as it was
    // and the result is false.
    static bool Compile(const Game& game, const CompileFolders& folders, const std::string& passPhrase,
                        CompileProgress& progress, wxString& failure, const CompileFault& fault = {});
};
