/*
 * Runs single conditions and actions as the tests ask for them, without a game loop. Condition and
 * Action wrap one routine in a new event, then RunCondition and RunAction look its code up in the
 * registry and call it with the arguments its form requires. The picked list, view, window and
 * compensation are members that last from call to call, so a test sets them before a run and sees
 * there what earlier runs left.
 */
#include "EventsTestKit.h"

#include "runtime/Music.h"
#include "runtime/Son.h"
#include "runtime/events/EventRoutinesInstall.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace events_kit {

// The order counts: a file is recorded and its load time spent before the failure check, so a file
// that fails still appears in loaded and still moves the clock. A null result is how a failed load
// is told to the caller.
std::unique_ptr<AudioPlayer> CountingAudio::Make(const std::string& file) {
    loaded.push_back(file);
    const auto seconds = loadSeconds.find(file);
    if (seconds != loadSeconds.end()) m_clock.Advance(seconds->second);
    if (std::find(failing.begin(), failing.end(), file) != failing.end()) return nullptr;
    return std::make_unique<Player>(live);
}

AudioPlayer::Status StatusOf(const AudioTrack* track) {
    return track != nullptr ? track->GetStatus() : AudioPlayer::Status::Stopped;
}

// The scene only points at the registry, clock and audio held beside it. That is sound because an
// EventsScene cannot be copied or moved: its folder forbids it. The fixed seed makes random values
// repeat from run to run.
EventsScene::EventsScene() {
    InstallEventRoutines(registry);
    scene.routines = &registry;
    scene.timeSource = &clock;
    scene.audio = &audio;
    scene.random.seed(20240917);
}

EventsScene::~EventsScene() {
    // Sounds go before the backend that counts them.
    scene.Reset();
}

int EventsScene::AddObject(const std::string& name, float x, float y, unsigned width, unsigned height) {
    Object object = kit::MakeObject(name, {kit::Picture(width, height)});
    object.x = x;
    object.y = y;
    // Must point at this scene's report for the object's errors to reach it; AddModel leaves it
    // unset. The caller gets an index, not a reference, because a later push_back may move the
    // objects.
    object.errorReport = &scene.data.errorReport;
    scene.objects.push_back(object);
    return static_cast<int>(scene.objects.size()) - 1;
}

void EventsScene::AddModel(const std::string& name, float x, float y) {
    Object model = kit::MakeObject(name, {kit::Picture(10, 10)});
    model.x = x;
    model.y = y;
    scene.objectModels.push_back(model);
}

bool EventsScene::Condition(const std::string& code, const Params& parameters, bool local, bool inverse) {
    Event event;
    // The four lists are parallel, matched by position, so each needs its entry. The inverse flag
    // is only stored: the routine applies it, and the result is returned untouched. Events are
    // kept, so the first call is event 0, the next event 1, which is the number reports show.
    event.conditionCodes.push_back(code);
    event.conditionLocal.push_back(local);
    event.conditionInverse.push_back(inverse);
    event.conditionParameters.push_back(parameters);
    scene.events.push_back(event);
    return RunCondition(LastEvent(), 0);
}

void EventsScene::Action(const std::string& code, const Params& parameters, bool local) {
    Event event;
    event.actionCodes.push_back(code);
    event.actionLocal.push_back(local);
    event.actionParameters.push_back(parameters);
    scene.events.push_back(event);
    RunAction(LastEvent(), 0);
}

bool EventsScene::RunCondition(int event, int position) {
    const ConditionEntry entry = registry.FindCondition(scene.events[event].conditionCodes[position]);
    // The form says which function of the entry may be called. Always, SceneStart and Unknown have
    // none to run here, so they fail the test instead of passing as a plain false.
    switch (entry.form) {
        case ConditionForm::Plain: return entry.plain(scene, picked, event, position);
        case ConditionForm::WithInput: return entry.withInput(input, scene, picked, event, position);
        case ConditionForm::WithView: return entry.withView(scene, picked, event, position, view);
        case ConditionForm::Always:
        case ConditionForm::SceneStart:
        case ConditionForm::Unknown: break;
    }
    ADD_FAILURE() << "no condition routine for " << scene.events[event].conditionCodes[position];
    return false;
}

void EventsScene::RunAction(int event, int position) {
    const ActionEntry entry = registry.FindAction(scene.events[event].actionCodes[position]);
    // Each form that runs returns at once, so the failure below is reached only by Quit and
    // Unknown. The window forms receive neither the event nor the picked list.
    switch (entry.form) {
        case ActionForm::Plain: entry.plain(scene, picked, event, position); return;
        case ActionForm::WithView: entry.withView(scene, picked, event, position, view); return;
        case ActionForm::WithCompensation:
            entry.withCompensation(scene, picked, event, position, compensation);
            return;
        case ActionForm::OnWindowAndScene: entry.onWindowAndScene(window, scene); return;
        case ActionForm::OnWindow: entry.onWindow(window); return;
        case ActionForm::SceneChange: entry.sceneChange(scene, picked, event, position); return;
        case ActionForm::Quit:
        case ActionForm::Unknown: break;
    }
    ADD_FAILURE() << "no action routine for " << scene.events[event].actionCodes[position];
}

std::vector<float> EventsScene::Xs() const {
    std::vector<float> xs;
    for (const Object& object : scene.objects) xs.push_back(object.x);
    return xs;
}

std::vector<std::string> EventsScene::Names() const {
    std::vector<std::string> names;
    for (const Object& object : scene.objects) names.push_back(object.name);
    return names;
}

}  // namespace events_kit
