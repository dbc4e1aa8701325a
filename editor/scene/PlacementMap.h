#pragma once

// Which placement of the scene each live object of the preview was made from. Built right after
// the preview is loaded, so identical placements (same name, same x and y) stay told apart.

#include <cstddef>
#include <vector>

class Object;
class Scene;

class PlacementMap {
public:
    // The loader makes one live object per placement whose object model exists, in placement
    // order. When the live objects do not follow that rule (names differ, counts differ) the map is
    // left empty: no live object then claims a placement.
    void Build(const Scene& scene, const std::vector<Object>& liveObjects);
    // No live object has a placement any more (the test mode moved or created objects).
    void Clear() { m_placements.clear(); }

    // Index in the scene's placements of the live object `live`, or -1.
    int PlacementOf(std::size_t live) const {
        return live < m_placements.size() ? m_placements[live] : -1;
    }
    bool Empty() const { return m_placements.empty(); }

private:
    std::vector<int> m_placements;   // by live-object index
};
