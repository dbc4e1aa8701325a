#pragma once

#include "runtime/EventRoutines.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

// The condition and action routines by code. The conditions-and-actions library adds its tables
// once at start-up (the application, the player and the tests call its installer); the running
// scene resolves its codes against it when the scene is loaded, never per frame.
class RoutineRegistry {
public:
    // A later line for a code replaces an earlier one.
    void AddConditions(const ConditionEntry* entries, std::size_t count);
    void AddActions(const ActionEntry* entries, std::size_t count);
    template <std::size_t N>
    void AddConditions(const ConditionEntry (&entries)[N]) {
        AddConditions(entries, N);
    }
    template <std::size_t N>
    void AddActions(const ActionEntry (&entries)[N]) {
        AddActions(entries, N);
    }
    void Clear();

    // The line of a code; an entry of form Unknown when no table holds it. "Toujours",
    // "DepartScene" and "Quit" always resolve to the interpreter's own forms.
    ConditionEntry FindCondition(const std::string& code) const;
    ActionEntry FindAction(const std::string& code) const;

    // Changes at every addition, so that scenes resolved earlier resolve again.
    std::uint64_t Generation() const { return m_generation; }

private:
    std::unordered_map<std::string, ConditionEntry> m_conditions;
    std::unordered_map<std::string, ActionEntry> m_actions;
    std::uint64_t m_generation = 1;
};

// The registry the running scenes use unless they are given another.
RoutineRegistry& Routines();
