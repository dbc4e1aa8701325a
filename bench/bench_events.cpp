// Conditions and actions.
// - One interpreter frame: N live objects × M events, each event a global "PosX" comparing with an
//   object value and a local "MettreX" adding the frame time, run by RunEvents, against the same
//   logic written by hand over the same objects. Counters: µs and allocations per frame.
// - A ten-minute scene played as fast as possible on a manual clock: a player pushed every frame,
//   balls created, pushed and deleted, sounds on free and channelled players that end after a
//   second, a score text every frame. Counters: resident memory after one and after ten minutes.

#include "model/Animation.h"
#include "model/Event.h"
#include "model/Game.h"
#include "model/Object.h"
#include "runtime/AudioBackend.h"
#include "runtime/AudioPlayer.h"
#include "runtime/InputState.h"
#include "runtime/ManualTimeSource.h"
#include "runtime/NullRenderTarget.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/RunEvents.h"
#include "runtime/SceneFrame.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"
#include "runtime/events/EventRoutinesInstall.h"

#include <SFML/Graphics/View.hpp>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

// Every allocation of the process goes through malloc (the model's operator new included); this
// counts them for the per-frame figure.
extern "C" void* __libc_malloc(std::size_t size);
namespace {
std::atomic<long long> g_mallocs{0};
}
extern "C" void* malloc(std::size_t size) {
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}

namespace {

RoutineRegistry& Registry() {
    static RoutineRegistry registry;
    static const bool installed = (InstallEventRoutines(registry), true);
    (void)installed;
    return registry;
}

void AddCondition(Event& event, const char* code, std::vector<std::string> parameters, bool local) {
    event.conditionCodes.push_back(code);
    event.conditionLocal.push_back(local);
    event.conditionInverse.push_back(false);
    event.conditionParameters.push_back(std::move(parameters));
}

void AddAction(Event& event, const char* code, std::vector<std::string> parameters, bool local) {
    event.actionCodes.push_back(code);
    event.actionLocal.push_back(local);
    event.actionParameters.push_back(std::move(parameters));
}

// ---- Interpreter frame -------------------------------------------------------------------------

constexpr int kNames = 10;

std::string NameOf(int i) {
    return "A" + std::to_string(i % kNames);
}

// N objects named A0..A9 in turn at x = index, and "Ref" at N / 2; event e works on A(e mod 10).
void FillFrameScene(SceneIG& scene, int n, int m) {
    for (int i = 0; i < n; ++i) {
        Object object;
        object.name = NameOf(i);
        object.x = static_cast<float>(i);
        scene.objects.push_back(object);
    }
    Object reference;
    reference.name = "Ref";
    reference.x = static_cast<float>(n) / 2;
    scene.objects.push_back(reference);
    for (int e = 0; e < m; ++e) {
        Event event;
        AddCondition(event, "PosX", {NameOf(e), "OBJ(Ref[x])", "<"}, false);
        AddAction(event, "MettreX", {NameOf(e), "VAL(TempsFrame[])", "+"}, true);
        scene.events.push_back(event);
    }
    scene.routines = &Registry();
    ResolveEventRoutines(scene);
}

// The frame time changes sign every frame so positions stay put from one run to the next.
float FrameTime(long long frame) {
    return frame % 2 == 0 ? 0.016f : -0.016f;
}

void BM_InterpreterFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int m = static_cast<int>(state.range(1));
    SceneIG scene;
    FillFrameScene(scene, n, m);
    Game game;
    InputState input;
    sf::View view;
    SceneWindow window;
    float compensation = 0;
    long long frame = 0;
    // Two frames first: the counter is about a warm frame, once every buffer has grown.
    for (; frame < 2; ++frame) {
        scene.data.frameTime = FrameTime(frame);
        RunEvents(scene, input, view, window, false, compensation, game);
    }
    const long long before = g_mallocs.load();
    for (auto _ : state) {
        scene.data.frameTime = FrameTime(frame++);
        benchmark::DoNotOptimize(RunEvents(scene, input, view, window, false, compensation, game));
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_mallocs.load() - before) / static_cast<double>(state.iterations());
}

// The same logic by hand, as tight as it gets: the objects of each name and the reference object
// are found once, outside the frame (names never change); per event, the objects of the name left
// of the reference are picked, then each picked one moves by the frame time.
class HandWritten {
public:
    HandWritten(SceneIG& scene, int n, int m)
        : m_objects(scene.objects), m_reference(m_objects[n]), m_events(m),
          m_byName(kNames) {
        for (int i = 0; i < n; ++i) m_byName[i % kNames].push_back(i);
        m_picked.reserve(n);
    }

    void Frame(double frameTime) {
        for (int e = 0; e < m_events; ++e) {
            m_picked.clear();
            for (int index : m_byName[e % kNames]) {
                if (m_objects[index].x < m_reference.x) m_picked.push_back(index);
            }
            for (int index : m_picked) m_objects[index].x = static_cast<float>(m_objects[index].x + frameTime);
        }
    }

private:
    ObjectList& m_objects;   // not owned; the scene's live objects
    const Object& m_reference;
    int m_events;
    std::vector<std::vector<int>> m_byName;
    std::vector<int> m_picked;
};

// Both ways must leave the objects where the other does, or the comparison means nothing.
bool SameResults(int n, int m) {
    SceneIG interpreted;
    SceneIG byHand;
    FillFrameScene(interpreted, n, m);
    FillFrameScene(byHand, n, m);
    HandWritten handWritten(byHand, n, m);
    Game game;
    InputState input;
    sf::View view;
    SceneWindow window;
    float compensation = 0;
    for (long long frame = 0; frame < 3; ++frame) {
        interpreted.data.frameTime = 0.016f * static_cast<float>(frame + 1);
        RunEvents(interpreted, input, view, window, false, compensation, game);
        handWritten.Frame(0.016f * static_cast<float>(frame + 1));
    }
    for (std::size_t i = 0; i < interpreted.objects.size(); ++i) {
        if (interpreted.objects[i].x != byHand.objects[i].x) return false;
    }
    return true;
}

void BM_HandWrittenFrame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int m = static_cast<int>(state.range(1));
    if (!SameResults(n, m)) {
        state.SkipWithError("the interpreter and the hand-written frame disagree");
        return;
    }
    SceneIG scene;
    FillFrameScene(scene, n, m);
    HandWritten handWritten(scene, n, m);
    long long frame = 0;
    const long long before = g_mallocs.load();
    for (auto _ : state) {
        handWritten.Frame(FrameTime(frame++));
        benchmark::DoNotOptimize(scene.objects.Items().data());
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(g_mallocs.load() - before) / static_cast<double>(state.iterations());
}

// From a handful of objects to 50,000 (ten times the largest scene games are made with).
void FrameSizes(benchmark::internal::Benchmark* b) {
    for (int n : {10, 100, 1000, 5000, 50000}) {
        for (int m : {10, 50, 200}) b->Args({n, m});
    }
}

BENCHMARK(BM_InterpreterFrame)->Apply(FrameSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HandWrittenFrame)->Apply(FrameSizes)->Unit(benchmark::kMicrosecond);

// ---- Ten-minute scene --------------------------------------------------------------------------

// Players that end one second after they start, on the scene's clock.
class TimedAudio : public AudioBackend {
public:
    class Player : public AudioPlayer {
    public:
        explicit Player(const ManualTimeSource& clock) : m_clock(clock) {}
        void Play() override {
            m_status = Status::Playing;
            m_end = m_clock.Now() + 1;
        }
        void Pause() override { m_status = Status::Paused; }
        void Stop() override { m_status = Status::Stopped; }
        Status GetStatus() const override {
            if (m_status == Status::Playing && m_clock.Now() >= m_end) return Status::Stopped;
            return m_status;
        }

    private:
        const ManualTimeSource& m_clock;
        Status m_status = Status::Stopped;
        double m_end = 0;
    };

    explicit TimedAudio(const ManualTimeSource& clock) : m_clock(clock) {}
    std::unique_ptr<AudioPlayer> LoadSound(const std::string&) override { return std::make_unique<Player>(m_clock); }
    std::unique_ptr<AudioPlayer> OpenMusic(const std::string&) override { return std::make_unique<Player>(m_clock); }

private:
    const ManualTimeSource& m_clock;
};

Object Model(const std::string& name, const ImagePtr& picture) {
    Object object;
    object.name = name;
    Animation animation(0);
    animation.frameTimes.push_back(0.1f);
    animation.loop.push_back(true);
    animation.imageNames.push_back("carre");
    object.animations.push_back(animation);
    object.AddSprite(Sprite(picture), 0, 0);
    return object;
}

void FillLongScene(SceneIG& scene) {
    auto picture = std::make_shared<ImageAsset>();
    picture->pixels.create(16, 16, sf::Color::White);
    scene.objectModels.push_back(Model("Joueur", picture));
    scene.objectModels.push_back(Model("Balle", picture));
    for (Object& model : scene.objectModels) model.errorReport = &scene.data.errorReport;
    Object player = scene.objectModels[0];
    player.x = 400;
    player.y = 300;
    scene.objects.push_back(player);

    Event push;   // the player wanders: a one-frame force every frame, and back towards the centre
    AddCondition(push, "Toujours", {}, false);
    AddAction(push, "AddForceAL", {"Joueur", "VAL(random[360])", "120", "0"}, false);
    AddAction(push, "ModVarScene", {"frames", "1", "+"}, false);
    AddAction(push, "EcrireTexte", {"Images : CAL\"VAL(frames[])\"", "10", "10", "255;255;0", "20"}, false);
    AddAction(push, "FixCamera", {"Joueur", "-1000", "-1000", "2000", "2000"}, false);
    scene.events.push_back(push);

    Event home;
    AddCondition(home, "Egal", {"1", "1"}, false);
    AddAction(home, "AddForceVers", {"Joueur", "Centre", "30", "0"}, false);
    scene.events.push_back(home);

    Event fire;   // a ball every 0.1 s from the player, at constant speed
    AddCondition(fire, "Timer", {"0.1", "tir"}, false);
    AddAction(fire, "ResetTimer", {"tir"}, false);
    AddAction(fire, "Create", {"Balle", "OBJ(Joueur[x])", "OBJ(Joueur[y])"}, false);
    AddAction(fire, "AddForceAL", {"Balle", "VAL(random[360])", "200", "1"}, true);
    AddAction(fire, "PlaySound", {"tir.wav"}, false);
    AddAction(fire, "PlaySoundCanal", {"echo.wav", "VAL(random[15])"}, false);
    scene.events.push_back(fire);

    Event left;   // balls leave through any side
    AddCondition(left, "PosX", {"Balle", "OBJ(Joueur[x])-600", "<"}, false);
    AddAction(left, "Delete", {"Balle"}, true);
    scene.events.push_back(left);
    Event right;
    AddCondition(right, "PosX", {"Balle", "OBJ(Joueur[x])+600", ">"}, false);
    AddAction(right, "Delete", {"Balle"}, true);
    scene.events.push_back(right);
    Event vertical;
    AddCondition(vertical, "PosY", {"Balle", "OBJ(Joueur[y])-600", "<"}, false);
    AddCondition(vertical, "PosY", {"Balle", "OBJ(Joueur[y])+600", ">"}, false);
    vertical.type = "OR";
    AddAction(vertical, "Delete", {"Balle"}, true);
    scene.events.push_back(vertical);

    Event music;
    AddCondition(music, "NbObjet", {"Balle", "40", ">"}, false);
    AddAction(music, "PlayMusicCanal", {"theme.ogg", "1"}, false);
    AddAction(music, "ModVarObjet", {"Balle", "age", "VAL(TempsFrame[])", "+"}, true);
    scene.events.push_back(music);

    Object centre = scene.objectModels[1];
    centre.name = "Centre";
    centre.x = 400;
    centre.y = 300;
    scene.objects.push_back(centre);

    scene.routines = &Registry();
    ResolveEventRoutines(scene);
}

long ResidentKilobytes() {
    long pages = 0;
    long resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void BM_TenMinuteScene(benchmark::State& state) {
    constexpr int kFramesPerSecond = 60;
    constexpr int kMinute = 60 * kFramesPerSecond;
    for (auto _ : state) {
        ManualTimeSource clock;
        TimedAudio audio(clock);
        SceneIG scene;
        scene.timeSource = &clock;
        scene.audio = &audio;
        scene.random.seed(7);
        FillLongScene(scene);
        Game game;
        InputState input;
        sf::View view(sf::FloatRect(0, 0, 800, 600));
        SceneWindow window;
        NullRenderTarget target;
        float compensation = 0;
        bool firstFrame = true;
        long afterOneMinute = 0;
        std::size_t mostObjects = 0;
        for (int frame = 0; frame < 10 * kMinute; ++frame) {
            clock.Advance(1.0 / kFramesPerSecond);
            const FrameContext context{input, view, window, target, game, 1.0f / kFramesPerSecond, compensation,
                                       firstFrame};
            PlaySceneFrame(scene, context);
            if (scene.objects.size() > mostObjects) mostObjects = scene.objects.size();
            if (frame + 1 == kMinute) afterOneMinute = ResidentKilobytes();
        }
        const long afterTenMinutes = ResidentKilobytes();
        state.counters["rss_1min_kB"] = static_cast<double>(afterOneMinute);
        state.counters["rss_10min_kB"] = static_cast<double>(afterTenMinutes);
        state.counters["growth_pct"] =
            100.0 * static_cast<double>(afterTenMinutes - afterOneMinute) / static_cast<double>(afterOneMinute);
        state.counters["most_objects"] = static_cast<double>(mostObjects);
        state.counters["player_forces"] = static_cast<double>(scene.objects[0].addedForces.size());
    }
}

BENCHMARK(BM_TenMinuteScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
