/*
 * Rebuilds the loader's pairing by walking the placements in order and checking each expected live
 * object by name, and keeps the result only if everything matches.
 */
#include "editor/scene/PlacementMap.h"

#include "model/Scene.h"
#include "runtime/Picking.h"

void PlacementMap::Build(const Scene& scene, const std::vector<Object>& liveObjects) {
    m_placements.clear();
    std::vector<int> placements;
    placements.reserve(liveObjects.size());
    for (std::size_t p = 0; p < scene.positions.size(); ++p) {
        if (FindObject(scene.objects, scene.positions[p].objectName) < 0)
            continue;   // the loader made nothing for it
        const std::size_t live = placements.size();
        // Returning here leaves the map empty, as it was cleared first; a partial map could edit
        // the wrong placement.
        if (live >= liveObjects.size() || liveObjects[live].name != scene.positions[p].objectName)
            return;
        placements.push_back(static_cast<int>(p));
    }
    if (placements.size() == liveObjects.size())
        m_placements = std::move(placements);
}
