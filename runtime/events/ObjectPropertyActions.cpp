// Actions that change one property of the live objects of a name: position, plane, image,
// direction, animation, opacity, visibility, and turning towards another object.
#include "model/FloatNarrowing.h"
#include "model/Object.h"
#include "runtime/SceneIG.h"
#include "runtime/events/ActionCall.h"
#include "runtime/events/Modification.h"
#include "runtime/events/ObjectActionPattern.h"
#include "runtime/events/ParameterValue.h"
#include "runtime/events/RoutineTables.h"
#include "runtime/events/ScratchIndices.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace {

// Which values a member refuses to store.
enum class ErrorValue { Refused, Used };

// Runs each(fixed) with the operator as a compile-time constant, so that the compiler drops the
// choice from the loop in `each`.
template <typename Each>
void WithFixedModification(Modification modification, Each each) {
    switch (modification) {
        case Modification::Set: each(std::integral_constant<Modification, Modification::Set>()); break;
        case Modification::Add: each(std::integral_constant<Modification, Modification::Add>()); break;
        case Modification::Subtract: each(std::integral_constant<Modification, Modification::Subtract>()); break;
        case Modification::Multiply: each(std::integral_constant<Modification, Modification::Multiply>()); break;
        case Modification::Divide: each(std::integral_constant<Modification, Modification::Divide>()); break;
        case Modification::None: each(std::integral_constant<Modification, Modification::None>()); break;
    }
}

// The shared form of the members with a value (parameter 1) and an operator (parameter 2): the
// value is evaluated for each target, so a later target sees what earlier ones became.
// `change(object, modification, value)` stores the new value. An operator text that is none of the
// five changes nothing and evaluates nothing.
template <typename Change>
void ModifyEachTarget(SceneIG& scene, PickedList& picked, int event, int position, ErrorValue errorValue,
                      Change change) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 3, call)) return;
    const Modification modification = ParseModification(call.Parameter(2));
    if (modification == Modification::None) return;
    ParameterValue value(call.Parameter(1), scene, ExpressionContext(call, picked), ParameterValue::Use::Action);
    if (!value.EveryTime()) {
        // The same value for every target: asked once, at the first target (none, no value), and
        // checked once; the targets are changed as they are found.
        bool first = true;
        bool refused = false;
        double v = 0;
        WithFixedModification(modification, [&](auto fixed) {
            VisitTargets(scene, picked, call.local, call.Parameter(0), [&](int index) {
                Object& object = scene.objects[index];
                if (first) {
                    first = false;
                    v = value.Get();
                    if (errorValue == ErrorValue::Refused && IsErrorValue(v)) {
                        ReportUnusableValue(scene, call, value.Text(), object.name);
                        refused = true;
                    }
                }
                if (!refused) change(object, fixed.value, v);
            });
        });
        return;
    }
    ScratchIndices targets;
    CollectTargets(scene, picked, call.local, call.Parameter(0), *targets);
    for (int index : *targets) {
        Object& object = scene.objects[index];
        const double v = value.Get();
        if (errorValue == ErrorValue::Refused && IsErrorValue(v)) {
            ReportUnusableValue(scene, call, value.Text(), object.name);
            continue;
        }
        change(object, modification, v);
    }
}

void ActionMettreX(SceneIG& scene, PickedList& picked, int event, int position) {
    ModifyEachTarget(scene, picked, event, position, ErrorValue::Refused,
                     [](Object& object, Modification m, double v) { object.x = NarrowToFloat(Modify(object.x, m, v)); });
}

void ActionMettreY(SceneIG& scene, PickedList& picked, int event, int position) {
    ModifyEachTarget(scene, picked, event, position, ErrorValue::Refused,
                     [](Object& object, Modification m, double v) { object.y = NarrowToFloat(Modify(object.y, m, v)); });
}

void ActionChangePlan(SceneIG& scene, PickedList& picked, int event, int position) {
    ModifyEachTarget(scene, picked, event, position, ErrorValue::Refused, [](Object& object, Modification m, double v) {
        object.plane = TruncateToInt(Modify(object.plane, m, v));
    });
}

// The object's setters refuse, with an error-report entry, a number that names nothing: the error
// value becomes -2147483648 and is refused there.
void ActionChangeSprite(SceneIG& scene, PickedList& picked, int event, int position) {
    ModifyEachTarget(scene, picked, event, position, ErrorValue::Used, [](Object& object, Modification m, double v) {
        object.SetSprite(TruncateToInt(Modify(static_cast<unsigned>(object.currentImage), m, v)));
    });
}

void ActionChangeDirection(SceneIG& scene, PickedList& picked, int event, int position) {
    ModifyEachTarget(scene, picked, event, position, ErrorValue::Used, [](Object& object, Modification m, double v) {
        object.SetDirection(TruncateToInt(Modify(object.direction, m, v)));
    });
}

void ActionChangeAnimation(SceneIG& scene, PickedList& picked, int event, int position) {
    ModifyEachTarget(scene, picked, event, position, ErrorValue::Used, [](Object& object, Modification m, double v) {
        object.SetAnimation(TruncateToInt(Modify(static_cast<unsigned>(object.animation), m, v)));
    });
}

// Integer arithmetic in 64 bits, so that no product overflows and INT_MIN / -1 is a number; a
// division by 0 leaves the opacity as it was. The result is always brought into 0 to 255, also
// when the operator text matched nothing.
void ActionOpacity(SceneIG& scene, PickedList& picked, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 3, call)) return;
    const Modification modification = ParseModification(call.Parameter(2));
    ScratchIndices targets;
    CollectTargets(scene, picked, call.local, call.Parameter(0), *targets);
    ParameterValue value(call.Parameter(1), scene, ExpressionContext(call, picked), ParameterValue::Use::Action);
    for (int index : *targets) {
        Object& object = scene.objects[index];
        const std::int64_t v = TruncateToInt(value.Get());
        std::int64_t opacity = object.opacity;
        switch (modification) {
            case Modification::Set: opacity = v; break;
            case Modification::Add: opacity += v; break;
            case Modification::Subtract: opacity -= v; break;
            case Modification::Multiply: opacity *= v; break;
            case Modification::Divide:
                if (v != 0) opacity /= v;
                break;
            case Modification::None: break;
        }
        if (opacity > 255) opacity = 255;
        if (opacity < 0) opacity = 0;
        object.opacity = static_cast<int>(opacity);
    }
}

void SetHidden(SceneIG& scene, PickedList& picked, int event, int position, bool hidden) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 1, call)) return;
    ScratchIndices targets;
    CollectTargets(scene, picked, call.local, call.Parameter(0), *targets);
    for (int index : *targets) scene.objects[index].hidden = hidden;
}

void ActionMontre(SceneIG& scene, PickedList& picked, int event, int position) {
    SetHidden(scene, picked, event, position, false);
}

void ActionCache(SceneIG& scene, PickedList& picked, int event, int position) {
    SetHidden(scene, picked, event, position, true);
}

// The direction slot facing an angle in whole degrees (0 along +x, 90 down): eight slots of 45°.
int DirectionSlot(int angle) {
    const double d = angle < 0 ? angle + 360 : angle;
    if (d >= 337.5 || d < 22.5) return 0;
    if (d < 67.5) return 1;
    if (d < 112.5) return 2;
    if (d < 157.5) return 3;
    if (d < 202.5) return 4;
    if (d < 247.5) return 5;
    if (d < 292.5) return 6;
    return 7;
}

void ActionTourneVers(SceneIG& scene, PickedList& picked, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 2, call)) return;
    const int faced = FirstTarget(scene, picked, call.local, call.Parameter(1));
    if (faced < 0) return;
    ScratchIndices targets;
    CollectTargets(scene, picked, call.local, call.Parameter(0), *targets);
    for (int index : *targets) {
        Object& object = scene.objects[index];
        const int angle = TruncateToInt(DegreesTowards(object, scene.objects[faced]));
        // Without its current animation the object refuses any direction and reports it.
        const bool normal = object.animation >= 0 &&
                            static_cast<std::size_t>(object.animation) < object.animations.size() &&
                            object.animations[object.animation].typeNormal;
        object.SetDirection(normal ? DirectionSlot(angle) : angle);
    }
}

}  // namespace

extern const ActionEntry kObjectPropertyActions[10] = {
    {"MettreX", &ActionMettreX},
    {"MettreY", &ActionMettreY},
    {"ChangePlan", &ActionChangePlan},
    {"ChangeSprite", &ActionChangeSprite},
    {"ChangeDirection", &ActionChangeDirection},
    {"ChangeAnimation", &ActionChangeAnimation},
    {"TourneVers", &ActionTourneVers},
    {"Opacity", &ActionOpacity},
    {"Montre", &ActionMontre},
    {"Cache", &ActionCache},
};
