/*
 * Runs one frame in a fixed order: inputs and time, events, objects, then texts. The events come
 * before the sort, so objects they add or move between planes are drawn correctly in the same
 * frame. The frame time drives movement and the decay of forces, while the scene's own clock
 * drives animation.
 */
#include "runtime/SceneFrame.h"

#include "runtime/ObjectRuntime.h"
#include "runtime/RunEvents.h"
#include "runtime/SceneIG.h"

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The clock is read only for a caller that asks for the times.
Clock::time_point Now(const FrameContext& frame) {
    return frame.times != nullptr ? Clock::now() : Clock::time_point();
}

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

int PlaySceneFrame(SceneIG& scene, const FrameContext& frame) {
    const Clock::time_point start = Now(frame);
    scene.UpdateMouseAndView(frame.input, frame.view);
    float frameTime = 0;
    // Must precede the events: it zeroes the compensation, and an action may then store a new one
    // for the next frame.
    scene.UpdateFrameTime(frameTime, frame.compensation, frame.measuredFrameTime);
    RemoveFinishedSounds(scene);
    const int result =
        RunEvents(scene, frame.input, frame.view, frame.window, frame.firstFrame, frame.compensation, frame.game);

    const Clock::time_point eventsDone = Now(frame);

    // Animations follow the scene's clock, whatever the frame time and its compensation.
    const double animationStep = scene.AnimationClockStep();
    std::vector<DrawOrderEntry> order;
    scene.SortObjectsByPlane(order);
    for (const DrawOrderEntry& entry : order) {
        Object& object = scene.objects[static_cast<std::size_t>(entry.objectIndex)];
        // A force of 100 over a frame of 0.5 seconds moves the object by 50. Forces decay only
        // after the move, so this frame uses their full value.
        object.x = object.TotalForceX() * frameTime + object.x;
        object.y = object.TotalForceY() * frameTime + object.y;
        object.animationElapsed += animationStep;
        object.UpdateSprite();
        object.DrawObject(frame.target);
        object.DecayForces(frameTime);
    }
    const Clock::time_point objectsDone = Now(frame);
    // Copied before the texts are drawn, because drawing empties the queue.
    if (frame.trace != nullptr) {
        frame.trace->drawOrder = order;
        frame.trace->texts = scene.texts;
    }
    scene.DrawTexts(frame.target);
    frame.firstFrame = false;
    if (frame.times != nullptr) {
        const Clock::time_point end = Clock::now();
        frame.times->events = Seconds(start, eventsDone);
        frame.times->objects = Seconds(eventsDone, objectsDone);
        frame.times->texts = Seconds(objectsDone, end);
    }
    return result;
}
