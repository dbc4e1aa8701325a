// A frame of events that runs again on a warm scene allocates nothing: the picked lists, scratch
// lists and parameter evaluations reuse what the first frames grew. Its own program, because it
// counts every malloc of the process.

#include "model/Event.h"
#include "model/Game.h"
#include "model/Object.h"
#include "runtime/InputState.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/RunEvents.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"
#include "runtime/events/EventRoutinesInstall.h"

#include <SFML/Graphics/View.hpp>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Constant-initialised, so the counter is ready for mallocs made before the dynamic initialisation
// of other globals. Atomic because malloc may be called from several threads.
std::atomic<long long> g_mallocs{0};
}

#if defined(ORVELLA_SANITIZE) || defined(__SANITIZE_ADDRESS__)
// The sanitizers own malloc: nothing is counted, and the test says so.
constexpr bool kCountsMallocs = false;
#else
constexpr bool kCountsMallocs = true;
// glibc's own allocator entry. The replacement below must forward to it, since calling malloc
// there would recurse without end.
extern "C" void* __libc_malloc(std::size_t size);
// A malloc defined in the program takes the place of the library's at link time, so calls from
// linked libraries are counted too.
extern "C" void* malloc(std::size_t size) {
    // Relaxed order is enough: the number itself is read, and no other data is published through
    // it.
    g_mallocs.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
#endif

namespace {

// One condition of an event. Its fields end up at the same index of four parallel lists in Event.
struct ConditionSpec {
    const char* code;
    std::vector<std::string> parameters;
    bool local;
    bool inverse;
};

struct ActionSpec {
    const char* code;
    std::vector<std::string> parameters;
    bool local;
};

struct EventSpec {
    const char* type;
    std::vector<ConditionSpec> conditions;
    std::vector<ActionSpec> actions;
};

struct FrameCase {
    const char* name;
    std::vector<EventSpec> events;
};

// Objects A, B and C in turn at x = index, y = index mod 7, and "Ref" at x = 30.
void FillScene(SceneIG& scene, const FrameCase& frameCase) {
    static const char* const kNames[] = {"A", "B", "C"};
    // Gives 20 objects of each name. For i = 31 the object is a "B" (31 % 3 = 1) at x = 31, y = 3.
    for (int i = 0; i < 60; ++i) {
        Object object;
        object.name = kNames[i % 3];
        object.x = static_cast<float>(i);
        object.y = static_cast<float>(i % 7);
        scene.objects.push_back(object);
    }
    Object reference;
    reference.name = "Ref";
    // x = 30 splits the names: before the first frame, the ten A's at 0, 3, ... 27 satisfy "PosX <
    // Ref[x]" and the other ten do not.
    reference.x = 30;
    scene.objects.push_back(reference);
    for (const EventSpec& spec : frameCase.events) {
        Event event;
        event.type = spec.type;
        for (const ConditionSpec& c : spec.conditions) {
            // One push to each of the four lists per condition keeps them the same length and
            // aligned by index.
            event.conditionCodes.push_back(c.code);
            event.conditionParameters.push_back(c.parameters);
            event.conditionLocal.push_back(c.local);
            event.conditionInverse.push_back(c.inverse);
        }
        for (const ActionSpec& a : spec.actions) {
            event.actionCodes.push_back(a.code);
            event.actionParameters.push_back(a.parameters);
            event.actionLocal.push_back(a.local);
        }
        scene.events.push_back(event);
    }
}

TEST(WarmFrame, RunningTheEventsAgainAllocatesNothing) {
    // With malloc not replaced the counter stays 0, so the test would pass without having checked
    // anything.
    if (!kCountsMallocs) GTEST_SKIP() << "allocations are not counted under the sanitizers";
    // In the braces a condition reads code, parameters, local, inverse, and an action reads code,
    // parameters, local.
    const std::vector<FrameCase> cases = {
        {"global comparison with an object value, local move by the frame time",
         {{"AND",
           {{"PosX", {"A", "OBJ(Ref[x])", "<"}, false, false}},
           {{"MettreX", {"A", "VAL(TempsFrame[])", "+"}, true}}}}},
        {"two names picked, then narrowed locally and inverted",
         {{"AND",
           {{"PosX", {"A", "OBJ(Ref[x])", "<"}, false, false},
            {"PosX", {"B", "40", ">"}, false, false},
            {"PosY", {"A", "3", ">"}, true, true}},
           {{"MettreY", {"A", "VAL(TempsFrame[])", "-"}, true},
            {"MettreX", {"B", "VAL(TempsFrame[])*2", "+"}, true}}}}},
        {"either of two conditions, global actions",
         {{"OR",
           {{"PosX", {"C", "1000", ">"}, false, false}, {"PosY", {"B", "OBJ(Ref[y])", "="}, false, true}},
           {{"MettreX", {"C", "VAL(TempsFrame[])", "+"}, false}, {"MettreY", {"Ref", "0", "="}, false}}}}},
        {"visibility and a comparison inverted globally",
         {{"AND",
           {{"Visible", {"B"}, false, false}, {"PosX", {"C", "OBJ(Ref[x])", ">="}, false, true}},
           {{"MettreX", {"C", "VAL(TempsFrame[])", "-"}, true}}}}},
    };
    RoutineRegistry registry;
    InstallEventRoutines(registry);
    for (const FrameCase& frameCase : cases) {
        SceneIG scene;
        // The scene keeps a pointer, so the registry is declared outside the loop and outlives
        // each scene.
        scene.routines = &registry;
        FillScene(scene, frameCase);
        // Needs the events FillScene added, and comes before the counted frames so that its own
        // allocations stay out of the count.
        ResolveEventRoutines(scene);
        InputState input;
        sf::View view;
        SceneWindow window;
        float compensation = 0;
        // The frame time changes sign every frame, so the objects move back and forth.
        const Game game;
        auto frame = [&](int n) {
            scene.data.frameTime = n % 2 == 0 ? 0.016f : -0.016f;
            RunEvents(scene, input, view, window, false, compensation, game);
        };
        // Four uncounted frames, two with each sign of the frame time, let the lists grow for both
        // directions of movement.
        for (int n = 0; n < 4; ++n) frame(n);
        const long long before = g_mallocs.load();
        for (int n = 4; n < 14; ++n) frame(n);
        // The difference is computed before gtest builds a message, so reporting a failure adds
        // nothing to it. A single malloc in the ten frames fails the case.
        EXPECT_EQ(g_mallocs.load() - before, 0) << frameCase.name;
    }
}

}  // namespace
