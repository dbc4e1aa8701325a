/*
 * Looks up an action by event index and position, and fills the call only once every check has
 * passed.
 */
#include "runtime/events/ActionCall.h"

#include "model/Event.h"
#include "runtime/SceneIG.h"
#include "runtime/events/ParameterCountProbe.h"

bool ActionCall::Find(const SceneIG& scene, int event, int position, std::size_t parameterCount, ActionCall& call) {
    // Recorded before the checks, so failed lookups are counted too.
    ParameterCountProbe::Record(ParameterCountProbe::Side::Action, parameterCount);
    if (event < 0 || static_cast<std::size_t>(event) >= scene.events.size()) return false;
    const Event& row = scene.events[event];
    const std::size_t a = static_cast<std::size_t>(position);
    if (position < 0 || a >= row.actionParameters.size()) return false;
    if (row.actionParameters[a].size() < parameterCount) return false;
    call.parameters = &row.actionParameters[a];
    // An action past the end of the flag list reads as not local.
    call.local = a < row.actionLocal.size() && row.actionLocal[a];
    call.event = event;
    return true;
}
