#pragma once

#include "runtime/EventRoutines.h"

namespace sf { class View; }
class Game;
class SceneIG;
class SceneWindow;
struct InputState;

// Runs the running scene's events once: for each event (comment and folder rows skipped) its
// conditions in order, combined by "AND" or "OR", then, when it holds, its actions in order.
// Returns -2 when "Quit" ran, the index in `game` of the scene an action "Scene" named (-1, with an
// error-report entry, when no scene bears the name) — both end the frame's events at once — and
// -1 when neither ran. Codes are resolved against the scene's routine registry at load; events
// that were edited since are resolved again first.
int RunEvents(SceneIG& scene, const InputState& input, sf::View& view, SceneWindow& window, bool firstFrame,
              float& compensation, const Game& game);

// Looks up the routines of the scene's events again (after editing the events of a running scene).
void ResolveEventRoutines(SceneIG& scene);
