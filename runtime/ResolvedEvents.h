#pragma once

#include "runtime/EventRoutines.h"

#include <cstdint>
#include <vector>

class ErrorReport;
class Event;
class RoutineRegistry;

// The routines of a running scene's events, looked up once per scene load: the interpreter then
// calls through these lines and never compares codes during a frame.
class ResolvedEvents {
public:
    enum class Kind { Skip, And, Or };
    struct Row {
        Kind kind = Kind::Skip;
        std::vector<ConditionEntry> conditions;
        std::vector<ActionEntry> actions;
    };

    // Looks up every code of `events`. Each code no table holds, and each event whose type is none
    // of the known ones (it then runs as "AND"), is reported once into `report` (level 1).
    void Resolve(const std::vector<Event>& events, const RoutineRegistry& registry, ErrorReport& report);
    // Whether these lines still fit: same registry, unchanged since, and events of the same shape.
    // Code that edits the events of a running scene in place resolves them again itself.
    bool FitsEvents(const std::vector<Event>& events, const RoutineRegistry& registry) const;

    std::size_t size() const { return m_rows.size(); }
    const Row& operator[](std::size_t i) const { return m_rows[i]; }

private:
    std::vector<Row> m_rows;
    const RoutineRegistry* m_registry = nullptr;
    std::uint64_t m_registryGeneration = 0;
};
