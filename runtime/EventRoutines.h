#pragma once

#include <string>
#include <vector>

namespace sf { class View; }
class SceneIG;
class SceneWindow;
struct InputState;

// The calling forms of the condition and action routines. `picked` is the event's list of picked
// objects (indices into the live objects); `event` is the index of the event among the running
// scene's events (every row counted) and `position` the routine's index within that event. Each
// routine reads its own flags and parameters from the event.
using PickedList = std::vector<int>;

using PlainCondition = bool (*)(SceneIG& scene, PickedList& picked, int event, int position);
using InputCondition = bool (*)(const InputState& input, SceneIG& scene, PickedList& picked, int event,
                                int position);
using ViewCondition = bool (*)(SceneIG& scene, PickedList& picked, int event, int position, const sf::View& view);

using PlainAction = void (*)(SceneIG& scene, PickedList& picked, int event, int position);
using ViewAction = void (*)(SceneIG& scene, PickedList& picked, int event, int position, sf::View& view);
// `compensation` receives the seconds spent loading a sound, subtracted from the next frame time.
using CompensationAction = void (*)(SceneIG& scene, PickedList& picked, int event, int position,
                                    float& compensation);
using WindowSceneAction = void (*)(SceneWindow& window, SceneIG& scene);
using WindowAction = void (*)(SceneWindow& window);
// Returns the name of the scene to go to; the interpreter then ends the frame's events.
using SceneChangeAction = std::string (*)(SceneIG& scene, PickedList& picked, int event, int position);

// How the interpreter calls a code. The three last condition forms and the last action form are
// handled by the interpreter itself ("Toujours", "DepartScene", "Quit"), and Unknown marks a code
// no table holds: a false condition, an ignored action.
enum class ConditionForm { Plain, WithInput, WithView, Always, SceneStart, Unknown };
enum class ActionForm { Plain, WithView, WithCompensation, OnWindowAndScene, OnWindow, SceneChange, Quit, Unknown };

// One line of a condition table: a code and its routine, e.g. { "PosX", &ConditionPosX }.
struct ConditionEntry {
    ConditionEntry() = default;
    ConditionEntry(const char* code, PlainCondition routine) : code(code), form(ConditionForm::Plain), plain(routine) {}
    ConditionEntry(const char* code, InputCondition routine)
        : code(code), form(ConditionForm::WithInput), withInput(routine) {}
    ConditionEntry(const char* code, ViewCondition routine)
        : code(code), form(ConditionForm::WithView), withView(routine) {}

    const char* code = "";
    ConditionForm form = ConditionForm::Unknown;
    PlainCondition plain = nullptr;
    InputCondition withInput = nullptr;
    ViewCondition withView = nullptr;
};

// One line of an action table: a code and its routine, e.g. { "MettreX", &ActionMettreX }.
struct ActionEntry {
    ActionEntry() = default;
    ActionEntry(const char* code, PlainAction routine) : code(code), form(ActionForm::Plain), plain(routine) {}
    ActionEntry(const char* code, ViewAction routine) : code(code), form(ActionForm::WithView), withView(routine) {}
    ActionEntry(const char* code, CompensationAction routine)
        : code(code), form(ActionForm::WithCompensation), withCompensation(routine) {}
    ActionEntry(const char* code, WindowSceneAction routine)
        : code(code), form(ActionForm::OnWindowAndScene), onWindowAndScene(routine) {}
    ActionEntry(const char* code, WindowAction routine) : code(code), form(ActionForm::OnWindow), onWindow(routine) {}
    ActionEntry(const char* code, SceneChangeAction routine)
        : code(code), form(ActionForm::SceneChange), sceneChange(routine) {}

    const char* code = "";
    ActionForm form = ActionForm::Unknown;
    PlainAction plain = nullptr;
    ViewAction withView = nullptr;
    CompensationAction withCompensation = nullptr;
    WindowSceneAction onWindowAndScene = nullptr;
    WindowAction onWindow = nullptr;
    SceneChangeAction sceneChange = nullptr;
};
