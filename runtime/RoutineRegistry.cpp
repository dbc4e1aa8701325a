/*
 * Keeps the condition and action lines in two maps keyed by code and hands out copies of them. The
 * Add methods filter what enters: a line needs a code and a routine that matches its form, so a
 * line found in a map can be called without a further null test. The interpreter's own codes are
 * answered before the maps are looked at. Every addition or clearing raises the generation number,
 * by which a user of earlier lookups can tell that they are out of date.
 */
#include "runtime/RoutineRegistry.h"

namespace {

// A line whose routine is missing would be called through a null pointer: it is left out.
bool HasRoutine(const ConditionEntry& e) {
    switch (e.form) {
        case ConditionForm::Plain: return e.plain != nullptr;
        case ConditionForm::WithInput: return e.withInput != nullptr;
        case ConditionForm::WithView: return e.withView != nullptr;
        // These forms have no routine pointer to test, so a table cannot supply them: such a line
        // is dropped.
        case ConditionForm::Always:
        case ConditionForm::SceneStart:
        case ConditionForm::Unknown: return false;
    }
    return false;
}

bool HasRoutine(const ActionEntry& e) {
    switch (e.form) {
        case ActionForm::Plain: return e.plain != nullptr;
        case ActionForm::WithView: return e.withView != nullptr;
        case ActionForm::WithCompensation: return e.withCompensation != nullptr;
        case ActionForm::OnWindowAndScene: return e.onWindowAndScene != nullptr;
        case ActionForm::OnWindow: return e.onWindow != nullptr;
        case ActionForm::SceneChange: return e.sceneChange != nullptr;
        case ActionForm::Quit:
        case ActionForm::Unknown: return false;
    }
    return false;
}

}  // namespace

void RoutineRegistry::AddConditions(const ConditionEntry* entries, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        // The null test on the code must come first, because the code becomes a std::string key. A
        // dropped line leaves an earlier line of the same code in place.
        if (entries[i].code != nullptr && HasRoutine(entries[i])) m_conditions[entries[i].code] = entries[i];
    }
    ++m_generation;
}

void RoutineRegistry::AddActions(const ActionEntry* entries, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].code != nullptr && HasRoutine(entries[i])) m_actions[entries[i].code] = entries[i];
    }
    ++m_generation;
}

void RoutineRegistry::Clear() {
    m_conditions.clear();
    m_actions.clear();
    ++m_generation;
}

ConditionEntry RoutineRegistry::FindCondition(const std::string& code) const {
    ConditionEntry entry;
    // Tested before the map, so a table line with this code never takes effect.
    if (code == "Toujours") {
        entry.code = "Toujours";
        entry.form = ConditionForm::Always;
        return entry;
    }
    if (code == "DepartScene") {
        entry.code = "DepartScene";
        entry.form = ConditionForm::SceneStart;
        return entry;
    }
    const auto found = m_conditions.find(code);
    return found == m_conditions.end() ? entry : found->second;
}

ActionEntry RoutineRegistry::FindAction(const std::string& code) const {
    ActionEntry entry;
    if (code == "Quit") {
        entry.code = "Quit";
        entry.form = ActionForm::Quit;
        return entry;
    }
    const auto found = m_actions.find(code);
    return found == m_actions.end() ? entry : found->second;
}

RoutineRegistry& Routines() {
    // Built at the first call, so code that runs during static initialisation can already add to
    // it.
    static RoutineRegistry registry;
    return registry;
}
