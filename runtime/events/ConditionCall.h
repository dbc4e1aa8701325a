#pragma once

#include <cstddef>
#include <string>
#include <vector>

class SceneIG;

// A condition as its routine reads it: its parameters and its local and inverse flags, found in
// the running scene's events through the event index and the condition's position.
struct ConditionCall {
    const std::vector<std::string>* parameters = nullptr;   // not owned; the scene's events outlive the call
    bool local = false;
    bool inverse = false;

    const std::string& Parameter(std::size_t i) const { return (*parameters)[i]; }

    // False, with `call` unchanged, when the indices name no condition or its parameter list holds
    // fewer than `parameterCount` texts; the routine then answers false and leaves the picked list.
    // `parameterCount` is the number of parameters the routine reads; a ParameterCountProbe sees it.
    static bool Find(const SceneIG& scene, int event, int position, std::size_t parameterCount, ConditionCall& call);
};
