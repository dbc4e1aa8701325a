// Conditions on the keyboard, the mouse, the view, the timers and the equality of two values. None
// of them picks objects: the picked list is at most the context of their expressions.
#include "runtime/ExpressionEvaluation.h"
#include "runtime/InputState.h"
#include "runtime/SceneIG.h"
#include "runtime/events/Comparison.h"
#include "runtime/events/ConditionCall.h"
#include "runtime/events/InputNames.h"
#include "runtime/events/RoutineTables.h"

#include <SFML/Graphics/View.hpp>

#include <algorithm>

namespace {

const PickedList* Context(const ConditionCall& call, const PickedList& picked) {
    return call.local ? &picked : nullptr;
}

// Value in parameter 0, operator in parameter 1; the quantity stands on the left.
bool CompareQuantity(SceneIG& scene, const PickedList& picked, int event, int position, double quantity) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 2, call)) return false;
    const Comparison comparison = ParseComparison(call.Parameter(1));
    bool holds = false;
    if (comparison != Comparison::None) {
        holds = Compare(quantity, comparison, EvaluateExpression(call.Parameter(0), scene, Context(call, picked)));
    }
    return holds != call.inverse;
}

// The view as it stands now, moved by a camera action earlier in the frame if one ran.
bool ConditionCameraX(SceneIG& scene, PickedList& picked, int event, int position, const sf::View& view) {
    return CompareQuantity(scene, picked, event, position, view.getCenter().x - view.getSize().x / 2);
}

bool ConditionCameraY(SceneIG& scene, PickedList& picked, int event, int position, const sf::View& view) {
    return CompareQuantity(scene, picked, event, position, view.getCenter().y - view.getSize().y / 2);
}

// The mouse in scene coordinates, with the view edges copied at the start of the frame.
bool ConditionSourisX(SceneIG& scene, PickedList& picked, int event, int position) {
    const long long x = static_cast<long long>(scene.data.mouseX) + scene.data.viewLeft;
    return CompareQuantity(scene, picked, event, position, static_cast<double>(x));
}

bool ConditionSourisY(SceneIG& scene, PickedList& picked, int event, int position) {
    const long long y = static_cast<long long>(scene.data.mouseY) + scene.data.viewTop;
    return CompareQuantity(scene, picked, event, position, static_cast<double>(y));
}

bool ConditionKeyPressed(const InputState& input, SceneIG& scene, PickedList&, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 1, call)) return false;
    const bool down = input.IsKeyDown(KeyFromName(call.Parameter(0)));
    return down != call.inverse;
}

bool ConditionSourisBouton(const InputState& input, SceneIG& scene, PickedList&, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 1, call)) return false;
    sf::Mouse::Button button = sf::Mouse::Left;
    const bool down = ButtonFromName(call.Parameter(0), button) && input.IsButtonDown(button);
    return down != call.inverse;
}

// A timer that no "ResetTimer" has started yet counts as run out; inverted, as not run out. Its
// value sees the picked list when the condition is local, like every other condition.
bool ConditionTimer(SceneIG& scene, PickedList& picked, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 2, call)) return false;
    const std::string& name = call.Parameter(1);
    const std::size_t count = std::min(scene.timerNames.size(), scene.timers.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (scene.timerNames[i] != name) continue;
        const double elapsed = scene.timers[i].ElapsedSeconds();
        const bool runOut = elapsed >= EvaluateExpression(call.Parameter(0), scene, Context(call, picked));
        return runOut != call.inverse;
    }
    return !call.inverse;
}

bool ConditionEgal(SceneIG& scene, PickedList& picked, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 2, call)) return false;
    const double first = EvaluateExpression(call.Parameter(0), scene, Context(call, picked));
    const double second = EvaluateExpression(call.Parameter(1), scene, Context(call, picked));
    return (first == second) != call.inverse;
}

}  // namespace

extern const ConditionEntry kInputConditions[8] = {
    {"CameraX", &ConditionCameraX},
    {"CameraY", &ConditionCameraY},
    {"SourisX", &ConditionSourisX},
    {"SourisY", &ConditionSourisY},
    {"SourisBouton", &ConditionSourisBouton},
    {"KeyPressed", &ConditionKeyPressed},
    {"Timer", &ConditionTimer},
    {"Egal", &ConditionEgal},
};
