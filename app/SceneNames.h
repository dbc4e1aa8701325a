#pragma once

#include <string>
#include <vector>

class Scene;

// The first name of the series prefix + 1, prefix + 2, ... that no scene bears (exact comparison).
std::string FreeSceneName(const std::vector<Scene>& scenes, const std::string& prefix);

// Where the current scene index goes when scene `removed` leaves a list of `countBefore` scenes:
// it follows its scene, or, when its scene was removed, stays on a valid index (0 when none is left).
int IndexAfterRemoval(int current, int removed, int countBefore);
// Where the current scene index goes when a scene is inserted at `inserted`: it follows its scene.
int IndexAfterInsertion(int current, int inserted);
