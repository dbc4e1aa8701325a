#pragma once

#include "runtime/DrawOrderEntry.h"
#include "runtime/QueuedText.h"

#include <vector>

namespace sf {
class RenderTarget;
class View;
}  // namespace sf
class Game;
class SceneIG;
class SceneWindow;
struct InputState;

// What the frame shows besides the drawing itself; the golden harness and tests read it.
struct FrameTrace {
    std::vector<DrawOrderEntry> drawOrder;
    std::vector<QueuedText> texts;
};

// Seconds each part of one frame took, for the benchmarks that time the shipped frame by parts.
struct FrameTimes {
    double events = 0;    // mouse, view, frame time, finished sounds, the events
    double objects = 0;   // the live objects sorted by plane, each moved, animated, drawn, its forces decayed
    double texts = 0;     // the queued texts drawn
};

// Everything one frame of a running scene reads and writes outside the scene. The owner keeps the
// view (applied to the target before the frame; the camera action may move it for the next one),
// the compensation and the first-frame flag between frames.
struct FrameContext {
    const InputState& input;
    sf::View& view;
    SceneWindow& window;
    sf::RenderTarget& target;
    const Game& game;
    float measuredFrameTime;   // seconds the last frame took, as the owner's clock measured it
    float& compensation;       // seconds a sound action spent loading; used up by this frame
    bool& firstFrame;          // true until this frame ends
    FrameTrace* trace = nullptr;
    FrameTimes* times = nullptr;   // when set, receives the time of each part of the frame
};

// One frame of a playing scene, shared by the scene editor's test mode and the player: mouse and
// view into the frame data, the frame time, finished sounds dropped, the events run; then each live
// object in ascending plane is moved by its forces, animated on the scene's clock, drawn and its
// forces decayed; then the queued texts are drawn. Clears the first-frame flag. Returns what RunEvents returned.
// The owner clears the target before and displays it after.
int PlaySceneFrame(SceneIG& scene, const FrameContext& frame);
