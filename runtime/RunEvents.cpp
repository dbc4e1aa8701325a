/*
 * Plays the scene's resolved events once, from top to bottom. The resolved rows are brought up to
 * date first; then each row's conditions fill or narrow the scene's picked list, and its actions
 * work on that same list if the row holds. The row and entry numbers passed to the routines are
 * their positions in the resolved events. A scene change or a quit leaves the loop at once, so
 * later rows do not run in that frame.
 */
#include "runtime/RunEvents.h"

#include "model/Game.h"
#include "model/Scene.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/SceneIG.h"

namespace {

bool RunCondition(const ConditionEntry& entry, SceneIG& scene, const InputState& input, const sf::View& view,
                  bool firstFrame, PickedList& picked, int event, int position) {
    switch (entry.form) {
        case ConditionForm::Plain: return entry.plain(scene, picked, event, position);
        case ConditionForm::WithInput: return entry.withInput(input, scene, picked, event, position);
        case ConditionForm::WithView: return entry.withView(scene, picked, event, position, view);
        case ConditionForm::Always: return true;
        case ConditionForm::SceneStart: return firstFrame;
        // An unresolved condition counts as false: it blocks an And row and cannot make an Or row
        // hold.
        case ConditionForm::Unknown: return false;
    }
    return false;
}

}  // namespace

void ResolveEventRoutines(SceneIG& scene) {
    scene.resolvedEvents.Resolve(scene.events, *scene.routines, scene.data.errorReport);
}

int RunEvents(SceneIG& scene, const InputState& input, sf::View& view, SceneWindow& window, bool firstFrame,
              float& compensation, const Game& game) {
    // The rows must match the current events and registry before the loop, since their indices are
    // handed to the routines.
    if (!scene.resolvedEvents.FitsEvents(scene.events, *scene.routines)) ResolveEventRoutines(scene);
    // A reference, not a copy: a routine must not rebuild the resolved events while the loop walks
    // them.
    const ResolvedEvents& resolved = scene.resolvedEvents;
    PickedList& picked = scene.picked;
    for (std::size_t e = 0; e < resolved.size(); ++e) {
        const ResolvedEvents::Row& row = resolved[e];
        if (row.kind == ResolvedEvents::Kind::Skip) continue;
        // Skipped rows still count, so row 3 stays 3 even when row 2 is a comment.
        const int event = static_cast<int>(e);
        // Picks pass from a row's conditions to its actions, but never on to the next row.
        picked.clear();

        // Every condition runs, whatever the result so far: each one narrows the picked list.
        bool holds = row.kind != ResolvedEvents::Kind::Or;
        for (std::size_t c = 0; c < row.conditions.size(); ++c) {
            const bool value =
                RunCondition(row.conditions[c], scene, input, view, firstFrame, picked, event, static_cast<int>(c));
            // Results true then false make an Or row hold and an And row fail. With no conditions
            // at all, an Or row never runs and an And row does.
            if (value && row.kind == ResolvedEvents::Kind::Or) holds = true;
            if (!value && row.kind == ResolvedEvents::Kind::And) holds = false;
        }
        if (!holds) continue;

        for (std::size_t a = 0; a < row.actions.size(); ++a) {
            const ActionEntry& entry = row.actions[a];
            const int position = static_cast<int>(a);
            switch (entry.form) {
                case ActionForm::Plain: entry.plain(scene, picked, event, position); break;
                case ActionForm::WithView: entry.withView(scene, picked, event, position, view); break;
                case ActionForm::WithCompensation:
                    entry.withCompensation(scene, picked, event, position, compensation);
                    break;
                case ActionForm::OnWindowAndScene: entry.onWindowAndScene(window, scene); break;
                case ActionForm::OnWindow: entry.onWindow(window); break;
                case ActionForm::SceneChange: {
                    const std::string name = entry.sceneChange(scene, picked, event, position);
                    const int index = FindScene(game.scenes, name);
                    // A missing scene still ends the events here, but the negative index is not a
                    // scene the caller can switch to.
                    if (index < 0) {
                        scene.data.errorReport.AddError(
                            "La scène nommée \"" + name + "\" n'existe pas : le changement de scène est impossible.",
                            "", "", event, 1);
                    }
                    return index;
                }
                case ActionForm::Quit: return -2;
                // An unresolved action is passed over; those after it still run.
                case ActionForm::Unknown: break;
            }
        }
    }
    return -1;
}
