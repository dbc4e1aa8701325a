// Actions that move objects: forces added to them, bouncing off and moving out of other objects,
// and the view following an object.
#include "model/FloatNarrowing.h"
#include "model/Force.h"
#include "model/Object.h"
#include "runtime/ExpressionEvaluation.h"
#include "runtime/SceneIG.h"
#include "runtime/events/ActionCall.h"
#include "runtime/events/Modification.h"
#include "runtime/events/ObjectActionPattern.h"
#include "runtime/events/ParameterValue.h"
#include "runtime/events/RoutineTables.h"
#include "runtime/events/ScratchIndices.h"

#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <cmath>

namespace {

// A force whose length and components are exactly 0, with a finite decay and angle, stays so at
// every later decay and adds nothing to the totals; dropping it changes no result. Without this,
// an object pushed every frame would keep every spent force for the rest of the scene.
bool Spent(const Force& force) {
    return force.length == 0 && force.x == 0 && force.y == 0 && std::isfinite(force.decay) &&
           std::isfinite(force.angle);
}

void AddForceTo(Object& object, const Force& force) {
    std::vector<Force>& forces = object.addedForces;
    forces.erase(std::remove_if(forces.begin(), forces.end(), Spent), forces.end());
    forces.push_back(force);
}

// The values of a force action, evaluated once per call in parameter order. False, after a
// report, when one did not parse: no force is added then.
bool EvaluateForceValues(SceneIG& scene, const PickedList& picked, const ActionCall& call, std::size_t first,
                         std::size_t count, double* values) {
    for (std::size_t i = 0; i < count; ++i) {
        values[i] = EvaluateExpression(call.Parameter(first + i), scene, ExpressionContext(call, picked));
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (IsErrorValue(values[i])) {
            ReportUnusableValue(scene, call, call.Parameter(first + i), call.Parameter(0));
            return false;
        }
    }
    return true;
}

void AddToTargets(SceneIG& scene, const PickedList& picked, const ActionCall& call, const Force& force) {
    ScratchIndices targets;
    CollectTargets(scene, picked, call.local, call.Parameter(0), *targets);
    for (int index : *targets) AddForceTo(scene.objects[index], force);
}

void ActionAddForceXY(SceneIG& scene, PickedList& picked, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 4, call)) return;
    double values[3];
    if (!EvaluateForceValues(scene, picked, call, 1, 3, values)) return;
    Force force;
    force.x = NarrowToFloat(values[0]);
    force.y = NarrowToFloat(values[1]);
    force.decay = NarrowToFloat(values[2]);
    force.ComputeForceAngleLength();
    AddToTargets(scene, picked, call, force);
}

void ActionAddForceAL(SceneIG& scene, PickedList& picked, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 4, call)) return;
    double values[3];
    if (!EvaluateForceValues(scene, picked, call, 1, 3, values)) return;
    Force force;
    force.angle = NarrowToFloat(values[0]);
    force.length = NarrowToFloat(values[1]);
    force.decay = NarrowToFloat(values[2]);
    force.ComputeForceXY();
    AddToTargets(scene, picked, call, force);
}

void ActionAddForceVers(SceneIG& scene, PickedList& picked, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 4, call)) return;
    const int pointed = FirstTarget(scene, picked, call.local, call.Parameter(1));
    if (pointed < 0) return;
    double values[2];
    if (!EvaluateForceValues(scene, picked, call, 2, 2, values)) return;
    Force force;
    force.length = NarrowToFloat(values[0]);
    force.decay = NarrowToFloat(values[1]);
    ScratchIndices targets;
    CollectTargets(scene, picked, call.local, call.Parameter(0), *targets);
    for (int index : *targets) {
        Object& object = scene.objects[index];
        // 3.14 for pi in the angle, ComputeForceXY its own pi: the games were tuned so.
        force.angle = NarrowToFloat(DegreesTowards(object, scene.objects[pointed]));
        force.ComputeForceXY();
        AddForceTo(object, force);
    }
}

// The pairs of "Rebondir" and "Ecarter": each object of parameter 0 with each object of parameter 1
// (picked ones when local), never an object with itself. `act(a, b)` gets live-object indices.
template <typename Act>
void ForEachPair(SceneIG& scene, PickedList& picked, int event, int position, Act act) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 2, call)) return;
    ScratchIndices first;
    ScratchIndices second;
    CollectTargets(scene, picked, call.local, call.Parameter(0), *first);
    CollectTargets(scene, picked, call.local, call.Parameter(1), *second);
    for (int a : *first) {
        for (int b : *second) {
            if (a != b) act(scene.objects[a], scene.objects[b]);
        }
    }
}

// A component of the own force that is already set (not exactly 0) is left alone, so only the first
// pair that reaches it decides it.
void ActionRebondir(SceneIG& scene, PickedList& picked, int event, int position) {
    ForEachPair(scene, picked, event, position, [](Object& a, const Object& b) {
        if (a.ownForce.x == 0) {
            const double total = a.TotalForceX();
            a.ownForce.x = NarrowToFloat(b.x > a.x ? -10.0 - total : 10.0 - total);
            a.ownForce.ComputeForceAngleLength();
        }
        if (a.ownForce.y == 0) {
            const double total = a.TotalForceY();
            a.ownForce.y = NarrowToFloat(b.y > a.y ? -10.0 - total : 10.0 - total);
            a.ownForce.ComputeForceAngleLength();
        }
    });
}

// No overlap test: the event's conditions choose the touching pairs.
void ActionEcarter(SceneIG& scene, PickedList& picked, int event, int position) {
    ForEachPair(scene, picked, event, position, [](Object& a, const Object& b) {
        const float aWidth = a.GetWidth();
        const float aHeight = a.GetHeight();
        const int ax = TruncateToInt(a.x);
        const int bx = TruncateToInt(b.x);
        const int aRight = TruncateToInt(a.x + aWidth);
        const int bRight = TruncateToInt(b.x + b.GetWidth());
        const int ay = TruncateToInt(a.y);
        const int by = TruncateToInt(b.y);
        const int aBottom = TruncateToInt(a.y + aHeight);
        const int bBottom = TruncateToInt(b.y + b.GetHeight());
        if (ax < bx) {
            a.x = static_cast<float>(bx) - aWidth;
        } else if (aRight > bRight) {
            a.x = static_cast<float>(bRight);
        }
        if (ay < by) {
            a.y = static_cast<float>(by) - aHeight;
        } else if (aBottom > bBottom) {
            a.y = static_cast<float>(bBottom);
        }
    });
}

int ViewLeft(const sf::View& view) { return TruncateToInt(view.getCenter().x - view.getSize().x / 2); }
int ViewTop(const sf::View& view) { return TruncateToInt(view.getCenter().y - view.getSize().y / 2); }

// Centres the view on one object, on each axis along which the object lies strictly inside the
// limits. The frame data follows, so later events of the frame see the moved view.
void ActionFixCamera(SceneIG& scene, PickedList& picked, int event, int position, sf::View& view) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 5, call)) return;
    const int index = FirstTarget(scene, picked, call.local, call.Parameter(0));
    if (index < 0) return;
    const double x = scene.objects[index].x;
    const double y = scene.objects[index].y;
    const PickedList* context = ExpressionContext(call, picked);
    // Each limit is asked for when its comparison is reached (a random limit draws at each ask).
    ParameterValue left(call.Parameter(1), scene, context, ParameterValue::Use::Condition);
    ParameterValue top(call.Parameter(2), scene, context, ParameterValue::Use::Condition);
    ParameterValue right(call.Parameter(3), scene, context, ParameterValue::Use::Condition);
    ParameterValue bottom(call.Parameter(4), scene, context, ParameterValue::Use::Condition);

    if (left.Get() < x && right.Get() > x && top.Get() < y && bottom.Get() > y) {
        view.setCenter(static_cast<float>(x), static_cast<float>(y));
        scene.data.viewLeft = ViewLeft(view);
        scene.data.viewTop = ViewTop(view);
        return;
    }
    if ((left.Get() > x || right.Get() < x) && top.Get() < y && bottom.Get() > y) {
        view.setCenter(view.getCenter().x, static_cast<float>(y));
        scene.data.viewTop = ViewTop(view);
        return;
    }
    if ((top.Get() > y || bottom.Get() < y) && left.Get() < x && right.Get() > x) {
        view.setCenter(static_cast<float>(x), view.getCenter().y);
        scene.data.viewLeft = ViewLeft(view);
    }
}

}  // namespace

extern const ActionEntry kMovementActions[6] = {
    {"AddForceXY", &ActionAddForceXY},
    {"AddForceAL", &ActionAddForceAL},
    {"AddForceVers", &ActionAddForceVers},
    {"Rebondir", &ActionRebondir},
    {"Ecarter", &ActionEcarter},
    {"FixCamera", &ActionFixCamera},
};
