#pragma once

#include "RuntimeTestKit.h"
#include "model/Event.h"
#include "runtime/AudioTrack.h"
#include "runtime/EventRoutines.h"
#include "runtime/InputState.h"
#include "runtime/ManualTimeSource.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"

#include <SFML/Graphics/View.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

// Shared pieces of the condition and action tests.
namespace events_kit {

using Params = std::vector<std::string>;

// An audio backend that counts its live players, so a test sees when a sound is freed, and moves
// a manual clock by a given load time for each file it loads.
class CountingAudio : public AudioBackend {
public:
    class Player : public AudioPlayer {
    public:
        explicit Player(int& live) : m_live(live) { ++m_live; }
        ~Player() override { --m_live; }
        void Play() override { status = Status::Playing; ++plays; }
        void Pause() override {
            if (status == Status::Playing) status = Status::Paused;
        }
        void Stop() override { status = Status::Stopped; }
        Status GetStatus() const override { return status; }
        Status status = Status::Stopped;
        int plays = 0;

    private:
        int& m_live;
    };

    explicit CountingAudio(ManualTimeSource& clock) : m_clock(clock) {}
    std::unique_ptr<AudioPlayer> LoadSound(const std::string& file) override { return Make(file); }
    std::unique_ptr<AudioPlayer> OpenMusic(const std::string& file) override { return Make(file); }

    int live = 0;
    std::vector<std::string> loaded;
    std::map<std::string, double> loadSeconds;   // seconds the clock moves while the file loads
    std::vector<std::string> failing;            // files that do not load

private:
    std::unique_ptr<AudioPlayer> Make(const std::string& file);
    ManualTimeSource& m_clock;
};

// The status of what a sound or music holds, through its player; an empty slot is stopped.
AudioPlayer::Status StatusOf(const AudioTrack* track);

// A running scene with every routine installed in its own registry, a manual clock, counting
// audio, a seeded random generator, an 800 × 600 window and a view whose left-top corner is (0, 0).
// Each Condition or Action call appends an event holding that one routine and runs it on `picked`.
class EventsScene {
    kit::ScopedFolder m_folder;   // made current first, so log.txt belongs to this test alone

public:
    EventsScene();
    ~EventsScene();

    // A live object named `name` at (x, y) showing one opaque picture of width × height; returns
    // its index.
    int AddObject(const std::string& name, float x = 0, float y = 0, unsigned width = 10, unsigned height = 10);
    // An object model of the scene.
    void AddModel(const std::string& name, float x = 0, float y = 0);

    bool Condition(const std::string& code, const Params& parameters, bool local = false, bool inverse = false);
    void Action(const std::string& code, const Params& parameters, bool local = false);
    // Runs the routine of an event already in the scene's events.
    bool RunCondition(int event, int position);
    void RunAction(int event, int position);
    // The index of the last event added.
    int LastEvent() const { return static_cast<int>(scene.events.size()) - 1; }
    const kit::ScopedFolder& Folder() const { return m_folder; }

    // The x of the live objects, in index order.
    std::vector<float> Xs() const;
    std::vector<std::string> Names() const;

    ManualTimeSource clock;
    CountingAudio audio{clock};
    RoutineRegistry registry;
    SceneIG scene;
    InputState input;
    sf::View view{sf::FloatRect(0, 0, 800, 600)};
    SceneWindow window{{800, 600}};
    PickedList picked;
    float compensation = 0;
};

}  // namespace events_kit
