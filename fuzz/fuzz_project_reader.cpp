// Feeds arbitrary bytes to the project reader. Whatever it accepts must keep its parallel lists
// in step, save, and load again.
#include "model/OpenSaveGame.h"
#include "model/ProjectFileWriter.h"

#include <wx/log.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

bool ListsInStep(const Game& game) {
    if (game.imageNames.size() != game.imageFiles.size()) return false;
    for (const Scene& scene : game.scenes) {
        for (const Object& object : scene.objects)
            for (const Animation& a : object.animations)
                if (a.imageNames.size() != a.loop.size() || a.imageNames.size() != a.frameTimes.size()) return false;
        for (const Event& e : scene.events) {
            const size_t c = e.conditionCodes.size();
            const size_t a = e.actionCodes.size();
            if (e.conditionLocal.size() != c || e.conditionInverse.size() != c || e.conditionParameters.size() != c ||
                e.actionLocal.size() != a || e.actionParameters.size() != a)
                return false;
        }
    }
    return true;
}

}  // namespace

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
