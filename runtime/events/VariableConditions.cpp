// Conditions on the scene's variables and on the variables of the live objects of a name. A
// variable that does not exist reads as 0.
#include "model/ListVariable.h"
#include "model/Object.h"
#include "runtime/ExpressionEvaluation.h"
#include "runtime/events/Comparison.h"
#include "runtime/events/ObjectConditionPattern.h"
#include "runtime/events/ParameterValue.h"
#include "runtime/events/RoutineTables.h"
#include "runtime/events/VariableComparison.h"

namespace {

float ValueOf(const ListVariable& variables, const std::string& name) {
    const int index = variables.FindVariable(name);
    if (index < 0 || static_cast<std::size_t>(index) >= variables.values.size()) return 0;
    return variables.values[index];
}

// The picked list is only the context of the value expression; it is never changed.
bool ConditionVarScene(SceneIG& scene, PickedList& picked, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 3, call)) return false;
    const Comparison comparison = ParseComparison(call.Parameter(2));
    bool holds = false;
    if (comparison != Comparison::None) {
        const double value = EvaluateExpression(call.Parameter(1), scene, call.local ? &picked : nullptr);
        holds = CompareVariable(ValueOf(scene.variables, call.Parameter(0)), comparison, value);
    }
    return holds != call.inverse;
}

// Inverted, it asks whether the variable is not defined.
bool ConditionVarSceneDef(SceneIG& scene, PickedList&, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 2, call)) return false;
    const bool defined = scene.variables.FindVariable(call.Parameter(1)) >= 0;
    return defined != call.inverse;
}

bool ConditionVarObjet(SceneIG& scene, PickedList& picked, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 4, call)) return false;
    const Comparison comparison = ParseComparison(call.Parameter(3));
    const std::string& variable = call.Parameter(1);
    ObjectConditionPass pass(scene, picked, call.local, call.inverse);
    ParameterValue value(call.Parameter(2), scene, pass.ExpressionContext(), ParameterValue::Use::Condition);
    ScratchIndices candidates;
    pass.AddCandidates(call.Parameter(0), *candidates);
    for (int index : *candidates) {
        const bool passes = comparison != Comparison::None &&
                            CompareVariable(ValueOf(scene.objects[index].variables, variable), comparison, value.Get());
        pass.Record(index, passes);
    }
    return pass.Finish();
}

// A candidate passes when it has the variable; inverted, the candidates without it are kept.
bool ConditionVarObjetDef(SceneIG& scene, PickedList& picked, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 2, call)) return false;
    const std::string& variable = call.Parameter(1);
    return TestEachCandidate(scene, picked, call,
                             [&variable](const Object& object) { return object.variables.FindVariable(variable) >= 0; });
}

}  // namespace

extern const ConditionEntry kVariableConditions[4] = {
    {"VarScene", &ConditionVarScene},
    {"VarSceneDef", &ConditionVarSceneDef},
    {"VarObjet", &ConditionVarObjet},
    {"VarObjetDef", &ConditionVarObjetDef},
};
