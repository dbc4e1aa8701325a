/*
 * Looks scenes up by a linear, byte-exact scan of their names; an excludedIndex of -1 leaves no
 * scene out of the duplicate check.
 */
#include "Scene.h"

bool SceneNameExists(const std::vector<Scene>& scenes, const std::string& name, int excludedIndex) {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name && static_cast<int>(i) != excludedIndex) return true;
    return false;
}

int FindScene(const std::vector<Scene>& scenes, const std::string& name) {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return -1;
}
