/*
 * Finds the objects an action works on and the picked list its expressions see, both chosen by the
 * call's local flag. Targets are indices into scene.objects, so they hold only while that list
 * keeps its shape.
 */
#include "runtime/events/ObjectActionPattern.h"

#include "runtime/Picking.h"
#include "runtime/SceneIG.h"
#include "runtime/events/ActionCall.h"

#include <cmath>

void CollectTargets(const SceneIG& scene, const PickedList& picked, bool local, const std::string& name,
                    std::vector<int>& targets) {
    const ObjectList& objects = scene.objects;
    if (!local) {
        const std::vector<int>& named = objects.IndicesOf(name);
        targets.insert(targets.end(), named.begin(), named.end());
        return;
    }
    // Written through a pointer into room made beforehand, then cut to what was written.
    const std::size_t start = targets.size();
    // Each picked entry is visited at most once, so this room suffices. With 3 targets already
    // present, 5 picked and 2 matching, the size goes to 8, then back to 5.
    targets.resize(start + picked.size());
    int* out = targets.data() + start;
    VisitTargets(scene, picked, true, name, [&out](int index) { *out++ = index; });
    targets.resize(static_cast<std::size_t>(out - targets.data()));
}

int FirstTarget(const SceneIG& scene, const PickedList& picked, bool local, const std::string& name) {
    return local ? FindObjectInPicked(scene.objects, name, picked) : FindObject(scene.objects, name);
}

double DegreesTowards(const Object& from, const Object& to) {
    // The differences are taken in float, as the positions are stored.
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Straight along positive y gives about 90.05, not 90. Two objects at the same position give
    // 0.
    return std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / 3.14;
}

const PickedList* ExpressionContext(const ActionCall& call, const PickedList& picked) {
    // Points at the caller's own list, so it must not outlive it.
    return call.local ? &picked : nullptr;
}

void ReportUnusableValue(SceneIG& scene, const ActionCall& call, const std::string& text,
                         const std::string& objectName) {
    scene.data.errorReport.AddError(
        "L'expression \"" + text + "\" n'a pas pu être calculée : la valeur actuelle est conservée.", "", objectName,
        call.event, 1);
}
