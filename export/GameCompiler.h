#pragma once

// The compile step without its dialog: gathers a copy of the game into the compiled game folder
// "Compil/" (resources under distinct bare names, the encrypted data file "gam.eov", the settings
// file holding its pass phrase, the game runtime "Start" and, in "lib/", the shared libraries it
// needs beyond the player's system). The given game is never changed.

#include <wx/string.h>

#include <string>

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

class GameCompiler {
public:
    static constexpr const char* kFolder = "Compil";
    static constexpr const char* kWorkingFile = "compil.jov";

    // Runs the whole step. A missing resource or runtime file is logged and the step goes on; a
    // failure that would ship an old or unreadable game (no pass phrase, "Compil" not creatable, a
    // library of "Start" not found or not copied, "compil.jov" not written, "gam.eov" not encrypted
    // or written) stops it: the error is logged, `failure` receives a short text for the progress
    // label, an earlier "gam.eov" stays intact and the result is false.
    static bool Compile(const Game& game, const CompileFolders& folders, const std::string& passPhrase,
                        CompileProgress& progress, wxString& failure);
};
