#pragma once

#include <cstddef>
#include <string>
#include <vector>

class SceneIG;

// An action as its routine reads it: its parameters and its local flag, found in the running
// scene's events through the event index and the action's position.
struct ActionCall {
    const std::vector<std::string>* parameters = nullptr;   // not owned; the scene's events outlive the call
    bool local = false;
    int event = -1;   // the event's index, the number its error-report entries carry

    const std::string& Parameter(std::size_t i) const { return (*parameters)[i]; }

    // False, with `call` unchanged, when the indices name no action or its parameter list holds
    // fewer than `parameterCount` texts; the routine then does nothing.
    // `parameterCount` is the number of parameters the routine reads; a ParameterCountProbe sees it.
    static bool Find(const SceneIG& scene, int event, int position, std::size_t parameterCount, ActionCall& call);
};
