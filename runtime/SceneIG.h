#pragma once

#include "model/Event.h"
#include "model/ImageAsset.h"
#include "model/ListVariable.h"
#include "model/Object.h"
#include "runtime/DataScene.h"
#include "runtime/DrawOrderEntry.h"
#include "runtime/EventRoutines.h"
#include "runtime/ExpressionCache.h"
#include "runtime/Music.h"
#include "runtime/ObjectList.h"
#include "runtime/QueuedText.h"
#include "runtime/ResolvedEvents.h"
#include "runtime/SceneTimer.h"
#include "runtime/Son.h"

#include <array>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace sf {
class RenderTarget;
class View;
}  // namespace sf
class AudioBackend;
class RoutineRegistry;
class TimeSource;
struct InputState;

// A scene being played: its pictures, events, object models and live objects, timers, sounds and
// musics with their channels, variables, the texts of the frame, and the per-frame data with the
// error report. It owns every sound and music it reaches and stops them all when it is reset or
// destroyed. Moving it keeps its objects pointing at its own error report. Not copyable.
class SceneIG {
public:
    static constexpr int kChannelCount = 16;

    // Empty, with the real clock, SFML audio, the process-wide routine registry and a random
    // generator seeded from the system.
    SceneIG();
    SceneIG(SceneIG&& other) noexcept;
    // Stops and frees this scene's sounds and musics first.
    SceneIG& operator=(SceneIG&& other) noexcept;
    SceneIG(const SceneIG&) = delete;
    SceneIG& operator=(const SceneIG&) = delete;
    virtual ~SceneIG();

    // Empties the scene as a newly built one, after stopping and freeing every sound and music,
    // those on channels included. The seams (clock, audio, routines, random generator) stay.
    void Reset();

    // Mouse in window pixels from the input state; the view's left and top edges, truncated.
    void UpdateMouseAndView(const InputState& input, const sf::View& view);
    // frameTime = measured − compensation, never negative; also stored in the data. The
    // compensation is used up (0 afterwards).
    void UpdateFrameTime(float& frameTime, float& compensation, float measuredFrameTime);
    // Stops and removes every music, then every sound, of the two lists; channels are untouched.
    void StopAllSounds();
    // Appends one entry per live object, then sorts the whole list by ascending plane (unstable).
    void SortObjectsByPlane(std::vector<DrawOrderEntry>& order) const;
    // Draws the queued texts in order with the shipped font, then empties the queue (also when
    // the target cannot draw).
    void DrawTexts(sf::RenderTarget& target);
    // A timer started now on the scene's clock.
    SceneTimer NewTimer() const;
    // The objects' animation clocks run from now on the scene's clock (a load, a reset).
    void StartAnimationClock();
    // Seconds on the scene's clock since the last step or start, never negative: what every live
    // object's animation clock advances by in this frame.
    double AnimationClockStep();

    std::vector<ImagePtr> images;
    std::vector<std::string> imageNames;
    std::vector<Event> events;
    ObjectList objects;
    std::vector<Object> objectModels;
    std::vector<SceneTimer> timers;
    std::vector<std::string> timerNames;
    std::vector<std::unique_ptr<Son>> sounds;
    std::array<std::unique_ptr<Son>, kChannelCount> soundChannels;
    std::vector<std::unique_ptr<Music>> musics;
    std::array<std::unique_ptr<Music>, kChannelCount> musicChannels;
    // The sound and music files that failed to load in this scene: played again, they stay silent
    // without asking the disk, which opened and closed the audio device at every frame. Emptied by
    // a reset and by the next scene load.
    std::set<std::string> unreadableSounds;
    std::set<std::string> unreadableMusics;
    DataScene data;
    ListVariable variables;
    std::vector<QueuedText> texts;

    // Seams: tests and the golden harness replace them.
    std::mt19937 random;
    const TimeSource* timeSource;   // not owned; lives for the whole program or test
    AudioBackend* audio;            // not owned; same
    RoutineRegistry* routines;      // not owned; same

    // Derived from the events and parameter texts; rebuilt by the scene loader.
    ResolvedEvents resolvedEvents;
    ExpressionCache expressionCache;
    // The objects picked by the event under way. Kept from frame to frame: the conditions trade its
    // buffer with their pool of scratch lists, and a list made afresh each frame would lose a grown
    // buffer every frame.
    PickedList picked;

private:
    double m_animationClockReading = 0;   // the scene's clock at the last step or start

    void StopAndFreeAudio();
    void AdoptErrorReport(const ErrorReport* previous);
    void TakeContents(SceneIG& other);
};

// Removes from the sound list every sound whose status is stopped, then likewise from the music
// list; the others keep their order. A paused one stays.
void RemoveFinishedSounds(SceneIG& scene);
