#pragma once

#include "runtime/EventRoutines.h"
#include "runtime/SceneIG.h"
#include "runtime/events/Comparison.h"
#include "runtime/events/ConditionCall.h"
#include "runtime/events/ObjectConditionPass.h"
#include "runtime/events/ParameterValue.h"
#include "runtime/events/ScratchIndices.h"

#include <vector>

class Object;

// The object condition pattern for the conditions that test each candidate of the name in
// parameter 0 on its own. `test(object)` says whether a candidate passes.
template <typename Test>
bool TestEachCandidate(SceneIG& scene, PickedList& picked, const ConditionCall& call, Test test) {
    ObjectConditionPass pass(scene, picked, call.local, call.inverse);
    ScratchIndices scratch;
    const std::vector<int>& candidates = pass.CandidatesOf(call.Parameter(0), *scratch);
    const ObjectList& objects = scene.objects;
    pass.RecordEach(candidates, [&](int index) { return test(objects[index]); });
    return pass.Finish();
}

// Records each candidate against one value, with the operator chosen once for the whole loop.
template <typename Read>
void RecordComparisons(ObjectConditionPass& pass, const std::vector<int>& candidates, const ObjectList& objects,
                       Read read, Comparison comparison, double value) {
    auto each = [&](auto holds) {
        pass.RecordEach(candidates, [&](int index) { return holds(static_cast<double>(read(objects[index]))); });
    };
    switch (comparison) {
        case Comparison::Equal: each([value](double p) { return p == value; }); break;
        case Comparison::Less: each([value](double p) { return p < value; }); break;
        case Comparison::Greater: each([value](double p) { return p > value; }); break;
        case Comparison::LessOrEqual: each([value](double p) { return p <= value; }); break;
        case Comparison::GreaterOrEqual: each([value](double p) { return p >= value; }); break;
        case Comparison::NotEqual: each([value](double p) { return p != value; }); break;
        case Comparison::None: pass.RecordEach(candidates, [](int) { return false; }); break;
    }
}

// The comparing members: name in parameter 0, value expression in parameter 1, operator text in
// parameter 2; a candidate passes when `read(object)` (on the left) compares with the value. An
// operator text that matches none of the six fails every candidate without evaluating the value.
// False, picked list untouched, when the condition cannot be found.
template <typename Read>
bool CompareCandidates(SceneIG& scene, PickedList& picked, int event, int position, Read read) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 3, call)) return false;
    const Comparison comparison = ParseComparison(call.Parameter(2));
    ObjectConditionPass pass(scene, picked, call.local, call.inverse);
    ParameterValue value(call.Parameter(1), scene, pass.ExpressionContext(), ParameterValue::Use::Condition);
    ScratchIndices scratch;
    const std::vector<int>& candidates = pass.CandidatesOf(call.Parameter(0), *scratch);
    const ObjectList& objects = scene.objects;
    if (comparison != Comparison::None && value.EveryTime()) {
        pass.RecordEach(candidates, [&](int index) {
            return Compare(static_cast<double>(read(objects[index])), comparison, value.Get());
        });
    } else if (!candidates.empty()) {
        const double v = comparison == Comparison::None ? 0 : value.Get();
        RecordComparisons(pass, candidates, objects, read, comparison, v);
    }
    return pass.Finish();
}
