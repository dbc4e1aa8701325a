// Actions that change the scene's variables and the variables of the live objects of a name. A
// missing variable is created with the value 0, also when the operator text matches nothing.
#include "model/FloatNarrowing.h"
#include "model/ListVariable.h"
#include "model/Object.h"
#include "runtime/SceneIG.h"
#include "runtime/events/ActionCall.h"
#include "runtime/events/Modification.h"
#include "runtime/events/ObjectActionPattern.h"
#include "runtime/events/ParameterValue.h"
#include "runtime/events/RoutineTables.h"
#include "runtime/events/ScratchIndices.h"

namespace {

std::size_t FindOrCreate(ListVariable& variables, const std::string& name) {
    const int found = variables.FindVariable(name);
    if (found >= 0 && static_cast<std::size_t>(found) < variables.values.size()) return static_cast<std::size_t>(found);
    variables.names.push_back(name);
    variables.values.push_back(0);
    return variables.values.size() - 1;
}

// Applies the operator with the value asked from `value`; a value that did not parse leaves the
// variable as it was and is reported.
void ModifyVariable(SceneIG& scene, const ActionCall& call, ListVariable& variables, const std::string& name,
                    Modification modification, ParameterValue& value, std::size_t valueParameter,
                    const std::string& objectName) {
    const std::size_t index = FindOrCreate(variables, name);
    if (modification == Modification::None) return;
    const double v = value.Get();
    if (IsErrorValue(v)) {
        ReportUnusableValue(scene, call, call.Parameter(valueParameter), objectName);
        return;
    }
    // A result beyond the float range (a division by 0) is stored as an infinity of its sign.
    variables.values[index] = NarrowToFloat(Modify(variables.values[index], modification, v));
}

void ActionModVarScene(SceneIG& scene, PickedList& picked, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 3, call)) return;
    ParameterValue value(call.Parameter(1), scene, ExpressionContext(call, picked), ParameterValue::Use::Action);
    ModifyVariable(scene, call, scene.variables, call.Parameter(0), ParseModification(call.Parameter(2)), value, 1, "");
}

// The value is asked for each target, so a random value draws once per object.
void ActionModVarObjet(SceneIG& scene, PickedList& picked, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 4, call)) return;
    const Modification modification = ParseModification(call.Parameter(3));
    ParameterValue value(call.Parameter(2), scene, ExpressionContext(call, picked), ParameterValue::Use::Action);
    ScratchIndices targets;
    CollectTargets(scene, picked, call.local, call.Parameter(0), *targets);
    for (int index : *targets) {
        Object& object = scene.objects[index];
        ModifyVariable(scene, call, object.variables, call.Parameter(1), modification, value, 2, object.name);
    }
}

}  // namespace

extern const ActionEntry kVariableActions[2] = {
    {"ModVarObjet", &ActionModVarObjet},
    {"ModVarScene", &ActionModVarScene},
};
