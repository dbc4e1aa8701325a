/*
 * Looks up a condition by event index and position, writing to the call only after the last check,
 * so a failed lookup leaves it untouched.
 */
#include "runtime/events/ConditionCall.h"

#include "model/Event.h"
#include "runtime/SceneIG.h"
#include "runtime/events/ParameterCountProbe.h"

bool ConditionCall::Find(const SceneIG& scene, int event, int position, std::size_t parameterCount,
                         ConditionCall& call) {
    ParameterCountProbe::Record(ParameterCountProbe::Side::Condition, parameterCount);
    if (event < 0 || static_cast<std::size_t>(event) >= scene.events.size()) return false;
    const Event& row = scene.events[event];
    // A negative position wraps to a huge index here, so the sign is tested first below.
    const std::size_t c = static_cast<std::size_t>(position);
    if (position < 0 || c >= row.conditionParameters.size()) return false;
    // Extra parameters are accepted; only a shorter list fails.
    if (row.conditionParameters[c].size() < parameterCount) return false;
    call.parameters = &row.conditionParameters[c];
    // A flag list shorter than the codes (a hand-edited file) reads as clear.
    call.local = c < row.conditionLocal.size() && row.conditionLocal[c];
    call.inverse = c < row.conditionInverse.size() && row.conditionInverse[c];
    return true;
}
