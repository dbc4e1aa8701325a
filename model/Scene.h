#pragma once

#include "Event.h"
#include "Object.h"
#include "Position.h"

#include <string>
#include <vector>

// One scene of a game: its background, window title, events sheet, object models and placements.
class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = default;
    Scene& operator=(const Scene&) = default;
    Scene(Scene&&) noexcept = default;
    Scene& operator=(Scene&&) noexcept = default;
    virtual ~Scene() = default;

    std::string name;
    unsigned backgroundRed = 125;
    unsigned backgroundGreen = 125;
    unsigned backgroundBlue = 125;
    std::string windowTitle;
    std::vector<Event> events;
    std::vector<Object> objects;
    std::vector<Position> positions;
};

// True when a scene other than `excludedIndex` bears exactly `name`.
bool SceneNameExists(const std::vector<Scene>& scenes, const std::string& name, int excludedIndex);
// Index of the first scene named exactly `name`, or -1.
int FindScene(const std::vector<Scene>& scenes, const std::string& name);
