/*
 * Picks free scene names and works out where an index moves, leaving the scene list itself to the
 * caller.
 */
#include "app/SceneNames.h"

#include "model/Scene.h"
#include "model/StringTools.h"

std::string FreeSceneName(const std::vector<Scene>& scenes, const std::string& prefix) {
    for (int n = 1;; ++n) {
        std::string candidate = prefix + ToString(n);
        if (FindScene(scenes, candidate) < 0) return candidate;
    }
}

int IndexAfterRemoval(int current, int removed, int countBefore) {
    const int countAfter = countBefore - 1;
    const int index = removed < current ? current - 1 : current;
    // Removing scene 2 of 3 while it is current leaves index 2 past the end, so it becomes 1.
    if (index >= countAfter) return countAfter > 0 ? countAfter - 1 : 0;
    return index < 0 ? 0 : index;
}

int IndexAfterInsertion(int current, int inserted) {
    return inserted <= current ? current + 1 : current;
}
