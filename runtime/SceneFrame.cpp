#include "runtime/SceneFrame.h"

#include "runtime/ObjectRuntime.h"
#include "runtime/RunEvents.h"
#include "runtime/SceneIG.h"

int PlaySceneFrame(SceneIG& scene, const FrameContext& frame) {
    scene.UpdateMouseAndView(frame.input, frame.view);
    float frameTime = 0;
    scene.UpdateFrameTime(frameTime, frame.compensation, frame.measuredFrameTime);
    RemoveFinishedSounds(scene);
    const int result =
        RunEvents(scene, frame.input, frame.view, frame.window, frame.firstFrame, frame.compensation, frame.game);

    // Animations follow the scene's clock, whatever the frame time and its compensation.
    const double animationStep = scene.AnimationClockStep();
    std::vector<DrawOrderEntry> order;
    scene.SortObjectsByPlane(order);
    for (const DrawOrderEntry& entry : order) {
        Object& object = scene.objects[static_cast<std::size_t>(entry.objectIndex)];
        object.x = object.TotalForceX() * frameTime + object.x;
        object.y = object.TotalForceY() * frameTime + object.y;
        object.animationElapsed += animationStep;
        object.UpdateSprite();
        object.DrawObject(frame.target);
        object.DecayForces(frameTime);
    }
    if (frame.trace != nullptr) {
        frame.trace->drawOrder = order;
        frame.trace->texts = scene.texts;
    }
    scene.DrawTexts(frame.target);
    frame.firstFrame = false;
    return result;
}
