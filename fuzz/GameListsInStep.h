#pragma once

// The lists of a game that the rest of the program indexes together, checked by the fuzz targets and
// their corpus replays.

#include "model/Game.h"

inline bool ListsInStep(const Event& e) {
    const size_t c = e.conditionCodes.size();
    const size_t a = e.actionCodes.size();
    return e.conditionLocal.size() == c && e.conditionInverse.size() == c && e.conditionParameters.size() == c &&
           e.actionLocal.size() == a && e.actionParameters.size() == a;
}

inline bool ListsInStep(const Game& game) {
    if (game.imageNames.size() != game.imageFiles.size()) return false;
    for (const Scene& scene : game.scenes) {
        for (const Object& object : scene.objects)
            for (const Animation& a : object.animations)
                if (a.imageNames.size() != a.loop.size() || a.imageNames.size() != a.frameTimes.size()) return false;
        for (const Event& e : scene.events)
            if (!ListsInStep(e)) return false;
    }
    return true;
}
