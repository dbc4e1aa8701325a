#pragma once

#include "runtime/EventRoutines.h"
#include "runtime/SceneIG.h"

#include <string>
#include <vector>

class Object;
struct ActionCall;

// What every object action shares: its targets and the picked list its expressions see.

// Appends the targets of `name` to `targets`: local, the picked entries bearing it in picked order,
// repeats kept; global, every live object bearing it, ascending. The picked list is not changed.
void CollectTargets(const SceneIG& scene, const PickedList& picked, bool local, const std::string& name,
                    std::vector<int>& targets);
// Calls visit(index) for each of those targets in the same order, without listing them. `visit`
// must not add, remove or rename live objects.
template <typename Visit>
void VisitTargets(const SceneIG& scene, const PickedList& picked, bool local, const std::string& name, Visit visit);
// The first of those targets, or -1: the one object an action points at, faces or follows.
int FirstTarget(const SceneIG& scene, const PickedList& picked, bool local, const std::string& name);
// The direction from one object's position to another's in degrees, with 3.14 for pi: the angles
// the games were made with.
double DegreesTowards(const Object& from, const Object& to);
// The event's picked list when the action is local, none when it is global.
const PickedList* ExpressionContext(const ActionCall& call, const PickedList& picked);

// A value expression that did not parse must not be stored (an object sent to 1.8e308 never comes
// back): the caller leaves its target unchanged and reports the text once, at level 1, with the
// event's number.
void ReportUnusableValue(SceneIG& scene, const ActionCall& call, const std::string& text,
                         const std::string& objectName);

template <typename Visit>
void VisitTargets(const SceneIG& scene, const PickedList& picked, bool local, const std::string& name, Visit visit) {
    const ObjectList& objects = scene.objects;
    if (!local) {
        for (int index : objects.IndicesOf(name)) visit(index);
        return;
    }
    // Names compared as numbers: a picked object's own name is never read.
    const int number = objects.NameNumber(name);
    if (number < 0) return;
    const std::vector<int>& numbers = objects.NameNumbers();
    const std::size_t count = numbers.size();
    for (int index : picked) {
        if (index >= 0 && static_cast<std::size_t>(index) < count && numbers[index] == number) visit(index);
    }
}
