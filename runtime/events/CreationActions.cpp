// Actions that add live objects to the running scene or remove them, keeping the event's picked
// list in step: new objects join it, erased ones leave it and the indices above them move down.
#include "model/FloatNarrowing.h"
#include "model/Log.h"
#include "model/Object.h"
#include "runtime/ExpressionEvaluation.h"
#include "runtime/Picking.h"
#include "runtime/SceneIG.h"
#include "runtime/events/ActionCall.h"
#include "runtime/events/ObjectActionPattern.h"
#include "runtime/events/ParameterValue.h"
#include "runtime/events/RoutineTables.h"
#include "runtime/events/ScratchIndices.h"

#include <algorithm>

namespace {

// Sets one coordinate of a new object from its expression, unless the expression did not parse:
// the object then keeps its model's coordinate.
void SetCoordinate(SceneIG& scene, const PickedList& picked, const ActionCall& call, std::size_t parameter,
                   float Object::*coordinate) {
    const double value = EvaluateExpression(call.Parameter(parameter), scene, ExpressionContext(call, picked));
    Object& created = scene.objects.back();
    if (IsErrorValue(value)) {
        ReportUnusableValue(scene, call, call.Parameter(parameter), created.name);
        return;
    }
    created.*coordinate = NarrowToFloat(value);
}

void ActionCreate(SceneIG& scene, PickedList& picked, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 3, call)) return;
    const std::string& name = call.Parameter(0);
    const int model = FindObject(scene.objectModels, name);
    if (model < 0) {
        // Nothing to copy: a copy of "no model" would read before the list.
        scene.data.errorReport.AddError("L'objet nommé \"" + name + "\" n'existe pas dans la scène : il ne peut pas être créé.",
                                        "", name, call.event, 1);
        return;
    }
    scene.objects.push_back(scene.objectModels[model]);
    // The new object is live before its position is computed: a global object value of its name
    // may read it.
    SetCoordinate(scene, picked, call, 1, &Object::x);
    SetCoordinate(scene, picked, call, 2, &Object::y);
    scene.objects.back().errorReport = &scene.data.errorReport;
    picked.push_back(static_cast<int>(scene.objects.size()) - 1);
}

// One copy of each target present when the action starts; the copies join the picked list.
void ActionDuplicate(SceneIG& scene, PickedList& picked, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 1, call)) return;
    ScratchIndices targets;
    CollectTargets(scene, picked, call.local, call.Parameter(0), *targets);
    for (int index : *targets) {
        scene.objects.push_back(scene.objects[index]);
        picked.push_back(static_cast<int>(scene.objects.size()) - 1);
    }
}

void LogDeletionError() {
    EcrireLog("Suppression d'objet", "Erreur de suppression d'objet !");
}

// Each live object is erased at most once, however often the picked list names it.
void ActionDelete(SceneIG& scene, PickedList& picked, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 1, call)) {
        LogDeletionError();
        return;
    }
    ScratchIndices targets;
    CollectTargets(scene, picked, call.local, call.Parameter(0), *targets);
    std::vector<int>& remaining = *targets;
    for (std::size_t i = 0; i < remaining.size(); ++i) {
        const int erased = remaining[i];
        if (erased < 0 || static_cast<std::size_t>(erased) >= scene.objects.size()) {
            // Objects erased so far stay erased, and the picked list keeps its updates.
            LogDeletionError();
            return;
        }
        scene.objects.erase(scene.objects.begin() + erased);
        picked.erase(std::remove(picked.begin(), picked.end(), erased), picked.end());
        for (int& entry : picked) {
            if (entry > erased) --entry;
        }
        remaining.erase(std::remove(remaining.begin() + static_cast<std::ptrdiff_t>(i) + 1, remaining.end(), erased),
                        remaining.end());
        for (std::size_t j = i + 1; j < remaining.size(); ++j) {
            if (remaining[j] > erased) --remaining[j];
        }
    }
}

}  // namespace

extern const ActionEntry kCreationActions[3] = {
    {"Create", &ActionCreate},
    {"Duplicate", &ActionDuplicate},
    {"Delete", &ActionDelete},
};
