/*
 * Holds the state of a scene being played and looks after its lifetime: sounds are stopped before
 * they are freed, and objects are pointed back at this scene's error report after a move. Each
 * frame uses it in steps: mouse and view, frame time, animation step, sorting, texts. Loading,
 * resetting and moving all have to keep the animation clock reading in line with the time source
 * it was read from.
 */
#include "runtime/SceneIG.h"

#include "runtime/AudioBackend.h"
#include "runtime/DefaultFont.h"
#include "runtime/DisplayLog.h"
#include "runtime/InputState.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/TimeSource.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/View.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Truncation toward zero that saturates instead of overflowing.
int TruncateToInt(float value) {
    // NaN fails both comparisons below, and converting it to int would be undefined.
    if (std::isnan(value)) return 0;
    // As a float this bound is 2147483648, the first value too large for an int, hence the "or
    // equal". In range, -3.7 gives -3.
    if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

unsigned CharacterSize(float size) {
    // Written as a negation so that NaN is caught along with zero and negative sizes.
    if (!(size > 0)) return 0;
    // The cap also keeps the conversion in range: 12.9 gives 12, and 5000 gives 1000.
    return size >= 1000.0f ? 1000u : static_cast<unsigned>(size);
}

// Sounds and musics alike: stops every track a list or a channel row holds.
template <typename Tracks>
void StopEach(Tracks& tracks) {
    for (auto& track : tracks) {
        // An unused channel is a null pointer.
        if (track) track->Stop();
    }
}

template <typename Track>
void EraseStopped(std::vector<std::unique_ptr<Track>>& tracks) {
    tracks.erase(std::remove_if(tracks.begin(), tracks.end(),
                                [](const std::unique_ptr<Track>& track) {
                                    // Empty entries go too, so the lists hold only live tracks
                                    // afterwards.
                                    return !track || track->GetStatus() == AudioPlayer::Status::Stopped;
                                }),
                 tracks.end());
}

}  // namespace

SceneIG::SceneIG()
    : random(std::random_device{}()),
      timeSource(&SteadyTimeSource()),
      audio(&SfmlAudioBackend()),
      routines(&Routines()) {
    // Needs the time source, which the initialiser list has set by now.
    StartAnimationClock();
}

// The seams are copied rather than moved, so the other scene can still be reset or destroyed
// normally. Both generators then continue from the same state.
SceneIG::SceneIG(SceneIG&& other) noexcept
    : random(other.random), timeSource(other.timeSource), audio(other.audio), routines(other.routines) {
    TakeContents(other);
}

SceneIG& SceneIG::operator=(SceneIG&& other) noexcept {
    // Without this test, a scene assigned to itself would free its own audio.
    if (this != &other) {
        StopAndFreeAudio();
        // The report keeps its address but is about to receive another scene's content, so what
        // was logged under that address is dropped first.
        ForgetDisplayLog(&data.errorReport);
        random = other.random;
        timeSource = other.timeSource;
        audio = other.audio;
        routines = other.routines;
        TakeContents(other);
    }
    return *this;
}

SceneIG::~SceneIG() {
    StopAndFreeAudio();
    ForgetDisplayLog(&data.errorReport);
}

// Shared by both moves, which take over the seams themselves beforehand. A member added to the
// class must be added here too, or a move silently loses it.
void SceneIG::TakeContents(SceneIG& other) {
    images = std::move(other.images);
    imageNames = std::move(other.imageNames);
    events = std::move(other.events);
    objects = std::move(other.objects);
    objectModels = std::move(other.objectModels);
    timers = std::move(other.timers);
    timerNames = std::move(other.timerNames);
    sounds = std::move(other.sounds);
    soundChannels = std::move(other.soundChannels);
    musics = std::move(other.musics);
    musicChannels = std::move(other.musicChannels);
    unreadableSounds = std::move(other.unreadableSounds);
    unreadableMusics = std::move(other.unreadableMusics);
    data = std::move(other.data);
    variables = std::move(other.variables);
    texts = std::move(other.texts);
    resolvedEvents = std::move(other.resolvedEvents);
    expressionCache = std::move(other.expressionCache);
    picked = std::move(other.picked);
    // Meaningful only with the other scene's time source; carried over so that the time spent
    // moving still counts in the next animation step.
    m_animationClockReading = other.m_animationClockReading;
    // Comes after the objects have moved in, as it walks this scene's lists. The old address is
    // only compared, never read through.
    AdoptErrorReport(&other.data.errorReport);
}

void SceneIG::AdoptErrorReport(const ErrorReport* previous) {
    for (Object& object : objects) {
        // An object that points at some other report is left alone.
        if (object.errorReport == previous) object.errorReport = &data.errorReport;
    }
    for (Object& model : objectModels) {
        if (model.errorReport == previous) model.errorReport = &data.errorReport;
    }
}

void SceneIG::Reset() {
    StopAndFreeAudio();
    unreadableSounds.clear();
    unreadableMusics.clear();
    ForgetDisplayLog(&data.errorReport);
    images.clear();
    imageNames.clear();
    events.clear();
    objects.clear();
    objectModels.clear();
    timers.clear();
    timerNames.clear();
    data = DataScene();
    variables = ListVariable();
    texts.clear();
    resolvedEvents = ResolvedEvents();
    expressionCache.Clear();
    // Otherwise the first step after a reset would include all the time since the last frame.
    StartAnimationClock();
}

void SceneIG::StopAndFreeAudio() {
    // Channels kept playing out of reach once the scene was gone: stop everything we hold.
    StopAllSounds();
    StopEach(musicChannels);
    StopEach(soundChannels);
    // Freed only once stopped. The rows now hold null pointers, so a second call, as when a reset
    // scene is destroyed, finds nothing to stop.
    musicChannels = {};
    soundChannels = {};
}

void SceneIG::StartAnimationClock() {
    m_animationClockReading = timeSource->Now();
}

double SceneIG::AnimationClockStep() {
    const double now = timeSource->Now();
    const double step = now - m_animationClockReading;
    // Stored even when the clock went back: from 10 to 9 the step is 0, and the next one counts
    // from 9.
    m_animationClockReading = now;
    return step > 0 ? step : 0;
}

void SceneIG::UpdateMouseAndView(const InputState& input, const sf::View& view) {
    data.mouseX = input.mouseX;
    data.mouseY = input.mouseY;
    // The view stores its centre: a centre of 410.5 and a width of 800 give a left edge of 10.
    data.viewLeft = TruncateToInt(view.getCenter().x - view.getSize().x / 2);
    data.viewTop = TruncateToInt(view.getCenter().y - view.getSize().y / 2);
}

void SceneIG::UpdateFrameTime(float& frameTime, float& compensation, float measuredFrameTime) {
    // A stale compensation or a clock hiccup must not run the scene backwards.
    const float time = measuredFrameTime - compensation;
    // Measured 0.5 with a compensation of 0.25 gives 0.25; measured 0.25 with a compensation of
    // 0.5 gives 0.
    frameTime = time > 0 ? time : 0;
    data.frameTime = frameTime;
    compensation = 0;
}

void SceneIG::StopAllSounds() {
    StopEach(musics);
    musics.clear();
    StopEach(sounds);
    sounds.clear();
}

void SceneIG::SortObjectsByPlane(std::vector<DrawOrderEntry>& order) const {
    order.reserve(order.size() + objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        order.push_back({static_cast<int>(i), objects[i].plane});
    }
    // Planes 3, 1, 2 give the object indices 1, 2, 0. The objects themselves do not move, so the
    // indices hold until the object list changes.
    std::sort(order.begin(), order.end(),
              [](const DrawOrderEntry& a, const DrawOrderEntry& b) { return a.plane < b.plane; });
}

void SceneIG::DrawTexts(sf::RenderTarget& target) {
    const sf::Font* font = DefaultFont();
    // Glyph textures need GL: a target that cannot be activated draws nothing.
    if (font != nullptr && !texts.empty() && target.setActive(true)) {
        for (const QueuedText& queued : texts) {
            // A size of 0 shows nothing, and FreeType refuses it.
            const unsigned size = CharacterSize(queued.characterSize);
            if (size == 0) continue;
            // The queued text is UTF-8; without the decoding, an accented letter would show as
            // several characters.
            sf::Text text(sf::String::fromUtf8(queued.text.begin(), queued.text.end()), *font, size);
            text.setFillColor(queued.colour);
            text.setPosition(queued.x, queued.y);
            target.draw(text);
        }
    }
    // Outside the test on purpose: a target that cannot draw would otherwise let the queue grow at
    // every frame.
    texts.clear();
}

SceneTimer SceneIG::NewTimer() const {
    return SceneTimer(*timeSource);
}

void RemoveFinishedSounds(SceneIG& scene) {
    // Only the two lists are swept; a finished sound on a channel keeps its slot.
    EraseStopped(scene.sounds);
    EraseStopped(scene.musics);
}
