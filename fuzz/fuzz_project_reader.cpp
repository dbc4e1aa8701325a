// Feeds arbitrary bytes to the project reader. Whatever it accepts must keep its parallel lists
// in step, save, and load again.
#include "fuzz/GameListsInStep.h"
#include "model/OpenSaveGame.h"
#include "model/ProjectFileWriter.h"

#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        wxLog::EnableLogging(false);   // the warnings themselves are not under test here
        return true;
    }();
    (void)quiet;

    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Game game;
    if (!OpenSaveGame("/fuzz/Jeu.jov", Game()).OpenFromMemory(bytes, game)) return 0;
    if (!ListsInStep(game)) std::abort();
    Game again;
    if (!OpenSaveGame("/fuzz/Jeu.jov", Game()).OpenFromMemory(ProjectFileWriter::Print(game), again)) std::abort();
    return 0;
}
