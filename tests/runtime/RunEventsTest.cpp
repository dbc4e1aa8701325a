/*
 * Runs small event lists through RunEvents and compares the trace that the test routines leave in
 * g_calls. MakeEvent builds the events from rows of strings, the two tables tie code strings to
 * the routines, and the Interpreter fixture registers them and holds the scene, input, view and
 * window that a run needs. A routine usually records its label, and Record adds the picked
 * indices, so one string shows both order and picking. The result of a run is -1 to stay in the
 * scene, -2 to quit, or the index of the next scene.
 */
#include "RuntimeTestKit.h"

#include "model/Game.h"
#include "runtime/InputState.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/RunEvents.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"

#include <SFML/Graphics/View.hpp>

#include <gtest/gtest.h>

namespace {

// What the test routines saw, in call order.
std::vector<std::string> g_calls;

// Test conditions: "True"/"False" return their name's value; "Pick<n>" replaces the picked list by
// {n} and is true. Parameter 0 of each condition is its label in the call record.
std::string Label(SceneIG& scene, int event, int position, bool condition) {
    const Event& e = scene.events[event];
    const auto& parameters = condition ? e.conditionParameters[position] : e.actionParameters[position];
    // Rows without parameters get "?" so that reading a label can't run past the end.
    return parameters.empty() ? "?" : parameters[0];
}
bool True(SceneIG& s, PickedList&, int e, int p) { g_calls.push_back(Label(s, e, p, true)); return true; }
bool False(SceneIG& s, PickedList&, int e, int p) { g_calls.push_back(Label(s, e, p, true)); return false; }
bool Pick(SceneIG& s, PickedList& picked, int e, int p) {
    g_calls.push_back(Label(s, e, p, true));
    // The index is parameter 1, after the label. Assigning drops whatever an earlier condition had
    // picked.
    picked = {std::stoi(s.events[e].conditionParameters[p][1])};
    return false;
}
bool KeyDown(const InputState& input, SceneIG& s, PickedList&, int e, int p) {
    g_calls.push_back(Label(s, e, p, true));
    return input.IsKeyDown(sf::Keyboard::Space);
}
bool ViewRight(SceneIG& s, PickedList&, int e, int p, const sf::View& view) {
    g_calls.push_back(Label(s, e, p, true));
    // The limit lies between the starting centre of 400 and the 1000 set by MoveView, so the
    // answer tells whether the view has been moved.
    return view.getCenter().x > 500;
}
void Record(SceneIG& s, PickedList& picked, int e, int p) {
    std::string line = Label(s, e, p, false) + ":";
    // Indices are joined without a separator: {1, 3} under label a gives "a:13". This stays
    // readable because the fixture has four objects, all with one-digit indices.
    for (int i : picked) line += std::to_string(i);
    g_calls.push_back(line);
}
void MoveView(SceneIG& s, PickedList&, int e, int p, sf::View& view) {
    g_calls.push_back(Label(s, e, p, false));
    view.setCenter(1000, 0);
}
// Leaves no trace in g_calls; its effect is checked through the compensation value. Centre and
// Hide are checked by their effects in the same way.
void Compensate(SceneIG&, PickedList&, int, int, float& compensation) { compensation = 0.25f; }
void Centre(SceneWindow& window, SceneIG& scene) {
    window.SetCursorPosition({static_cast<int>(window.Size().x / 2), 0});
    // The scene keeps its own mouse position, so it is set along with the window's cursor.
    scene.data.mouseX = static_cast<int>(window.Size().x / 2);
}
void Hide(SceneWindow& window) { window.SetCursorVisible(false); }
// The returned string is the name of the scene to change to, which RunEvents looks up in the game.
std::string GoTo(SceneIG& s, PickedList&, int e, int p) { return s.events[e].actionParameters[p][0]; }

// "RunInner" plays the events of another scene in the middle of an event, and is true.
SceneIG* g_inner = nullptr;
bool RunInner(SceneIG& s, PickedList&, int e, int p) {
    g_calls.push_back(Label(s, e, p, true));
    const Game game;
    const InputState input;
    sf::View view;
    SceneWindow window;
    float compensation = 0;
    // Runs with its own local input, view, window and game, so whatever the outer run loses can't
    // come from those. g_inner has to be set before an event uses this condition.
    RunEvents(*g_inner, input, view, window, false, compensation, game);
    return true;
}

// The functions have different parameter lists, and the entry type accepts each of these forms.
// DepartScene, Toujours and Quit are used by the tests but not registered here: they don't depend
// on these tables.
const ConditionEntry kConditions[] = {
    {"True", &True}, {"False", &False}, {"Pick", &Pick}, {"KeyDown", &KeyDown}, {"ViewRight", &ViewRight},
    {"RunInner", &RunInner},
};
const ActionEntry kActions[] = {
    {"Record", &Record}, {"MoveView", &MoveView}, {"Compensate", &Compensate}, {"Centre", &Centre},
    {"Hide", &Hide},     {"Scene", &GoTo},
};

// The first string of a row is the code and the others are its parameters: {"Pick", "c4", "1"}
// becomes code Pick with parameters c4 and 1. A row therefore needs at least one string.
Event MakeEvent(const std::string& type, std::vector<std::vector<std::string>> conditions,
                std::vector<std::vector<std::string>> actions) {
    Event event;
    event.type = type;
    for (auto& c : conditions) {
        // Codes, flags and parameters are parallel vectors read by the same position, so each row
        // has to add to all of them.
        event.conditionCodes.push_back(c[0]);
        event.conditionLocal.push_back(false);
        event.conditionInverse.push_back(false);
        event.conditionParameters.emplace_back(c.begin() + 1, c.end());
    }
    for (auto& a : actions) {
        event.actionCodes.push_back(a[0]);
        event.actionLocal.push_back(false);
        event.actionParameters.emplace_back(a.begin() + 1, a.end());
    }
    return event;
}

// GoogleTest builds a new fixture for each test, so scene, view and window start afresh. The trace
// is a global and would carry over, which is why SetUp clears it.
class Interpreter : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        registry.AddConditions(kConditions);
        registry.AddActions(kActions);
        scene.routines = &registry;
        // The order gives the results expected later: Menu is scene 0 and Niveau 1 is scene 1.
        for (const char* name : {"Menu", "Niveau 1"}) {
            Scene s;
            s.name = name;
            game.scenes.push_back(s);
        }
        // Four objects make the indices 0 to 3 used by the Pick rows valid.
        for (int i = 0; i < 4; ++i) scene.objects.push_back(Object());
    }
    int Run(bool firstFrame = false) {
        return RunEvents(scene, input, view, window, firstFrame, compensation, game);
    }
    RoutineRegistry registry;
    SceneIG scene;
    Game game;
    InputState input;
    sf::View view{sf::FloatRect(0, 0, 800, 600)};
    // The odd width makes the halving visible: 801 / 2 is 400 in whole numbers.
    SceneWindow window{{801, 601}};
    float compensation = 0;
};

TEST_F(Interpreter, CommentAndFolderRowsRunNothing) {
    for (const char* type : {"Commentaire", "Dossier", "DossierFin"}) {
        scene.events.push_back(MakeEvent(type, {{"True", "c"}}, {{"Record", "a"}}));
    }
    EXPECT_EQ(Run(), -1);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(Interpreter, AndRunsEveryConditionAndOrUsesTheLastPickedList) {
    // c3 is still called after c2 has failed: conditions are not cut short, although the action is
    // held back.
    scene.events.push_back(MakeEvent("AND", {{"True", "c1"}, {"False", "c2"}, {"True", "c3"}}, {{"Record", "a1"}}));
    // The list {3} from c6 replaces the {1} from c4, hence "a2:3". The next event starts with an
    // empty list again, hence "always:" without indices.
    scene.events.push_back(MakeEvent("OR", {{"Pick", "c4", "1"}, {"True", "c5"}, {"Pick", "c6", "3"}}, {{"Record", "a2"}}));
    // Without conditions an AND event passes and an OR event fails.
    scene.events.push_back(MakeEvent("AND", {}, {{"Record", "always"}}));
    scene.events.push_back(MakeEvent("OR", {}, {{"Record", "never"}}));
    EXPECT_EQ(Run(), -1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c1", "c2", "c3", "c4", "c5", "c6", "a2:3", "always:"}));
}

TEST_F(Interpreter, SceneAndQuitEndTheFrameAtOnce) {
    struct Case { std::vector<Event> events; int result; std::vector<std::string> calls; };
    // A scene change or quit drops the remaining actions of its event and the events after it. An
    // unknown scene name stops the frame too, although the result is -1 as if nothing had
    // happened. Actions that came earlier keep their effect, as "first:" shows.
    const Case cases[] = {
        {{MakeEvent("AND", {}, {{"Scene", "Niveau 1"}, {"Record", "after"}}), MakeEvent("AND", {}, {{"Record", "later"}})},
         1, {}},
        {{MakeEvent("AND", {}, {{"Scene", "Nowhere"}, {"Record", "after"}}), MakeEvent("AND", {}, {{"Record", "later"}})},
         -1, {}},
        {{MakeEvent("AND", {}, {{"Quit"}}), MakeEvent("AND", {}, {{"Scene", "Menu"}})}, -2, {}},
        {{MakeEvent("AND", {}, {{"Record", "first"}, {"Scene", "Menu"}}), MakeEvent("AND", {}, {{"Quit"}})},
         0, {"first:"}},
    };
    for (const Case& c : cases) {
        g_calls.clear();
        scene.events = c.events;
        // The event list of a scene that may already have run is swapped here, so the routines are
        // resolved again for the new events before the run.
        ResolveEventRoutines(scene);
        EXPECT_EQ(Run(), c.result);
        EXPECT_EQ(g_calls, c.calls);
    }
    // The report gathers over all four cases, and the unknown scene name is the one entry.
    ASSERT_EQ(scene.data.errorReport.messages.size(), 1u);
    EXPECT_EQ(scene.data.errorReport.messages[0],
              "La scène nommée \"Nowhere\" n'existe pas : le changement de scène est impossible.");
    EXPECT_EQ(scene.data.errorReport.events[0], 0);
}

TEST_F(Interpreter, UnknownCodesAreFalseOrIgnoredAndReportedOnce) {
    kit::ScopedFolder folder;
    scene.events.push_back(MakeEvent("AND", {{"Nope"}, {"True", "c"}}, {{"Record", "and"}}));
    scene.events.push_back(MakeEvent("OR", {{"Nope"}}, {{"Record", "or"}}));
    scene.events.push_back(MakeEvent("AND", {}, {{"Bogus"}, {"Record", "runs"}}));
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Run(), -1);
    // An unknown condition makes its event fail but doesn't keep c from being called, and an
    // unknown action is passed over while the next one runs.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c", "runs:", "c", "runs:", "c", "runs:"}));
    // Nope occurs in two events over three frames and still gives one message, so reporting is
    // once per code.
    EXPECT_EQ(scene.data.errorReport.messages,
              (std::vector<std::string>{"La condition \"Nope\" n'existe pas : elle est toujours fausse.",
                                        "L'action \"Bogus\" n'existe pas : elle est ignorée."}));
}

TEST_F(Interpreter, MisspeltEventTypeRunsAsAndAndIsReportedOnce) {
    kit::ScopedFolder folder;
    scene.events.push_back(MakeEvent("Et", {{"False", "c"}}, {{"Record", "a"}}));
    scene.events.push_back(MakeEvent("Et", {{"True", "d"}}, {{"Record", "b"}}));
    for (int frame = 0; frame < 3; ++frame) Run();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c", "d", "b:", "c", "d", "b:", "c", "d", "b:"}));
    const std::string message = "Le type \"Et\" de l'évènement n°0 est inconnu : l'évènement est traité comme \"AND\".";
    EXPECT_EQ(folder.LogCount("Erreur reportée", message), 1);
    // The message contains the number of the event, so the two events give two messages, and the
    // three frames add no more.
    EXPECT_EQ(scene.data.errorReport.messages.size(), 2u);
}

TEST_F(Interpreter, SceneStartHoldsInTheFirstFrameOnly) {
    scene.events.push_back(MakeEvent("AND", {{"DepartScene"}}, {{"Record", "start"}}));
    scene.events.push_back(MakeEvent("AND", {{"Toujours"}}, {{"Record", "always"}}));
    Run(true);
    Run(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"start:", "always:", "always:"}));
}

TEST_F(Interpreter, EachCallingFormGetsItsArguments) {
    scene.events.push_back(MakeEvent("AND", {{"KeyDown", "k"}}, {{"MoveView", "v"}, {"Compensate"}, {"Centre"}, {"Hide"}}));
    scene.events.push_back(MakeEvent("AND", {{"ViewRight", "r"}}, {{"Record", "moved"}}));
    Run();
    // Without the key the first event fails, the view stays at 400 and ViewRight is false, so just
    // the two conditions are recorded.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"k", "r"}));
    input.SetKey(sf::Keyboard::Space, true);
    g_calls.clear();
    Run();
    // MoveView takes effect at once: the second event sees the new centre of 1000 in the same run.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"k", "v", "r", "moved:"}));
    EXPECT_EQ(view.getCenter().x, 1000);
    EXPECT_EQ(compensation, 0.25f);
    EXPECT_EQ(window.CursorPosition(), sf::Vector2i(400, 0));
    EXPECT_EQ(scene.data.mouseX, 400);
    EXPECT_FALSE(window.CursorVisible());
}

// The picked list belongs to the scene whose events run: another scene run meanwhile on the same
// thread leaves it as it was.
TEST_F(Interpreter, EachSceneKeepsItsOwnPickedList) {
    SceneIG inner;
    inner.routines = &registry;
    inner.objects.push_back(Object());
    inner.events.push_back(MakeEvent("OR", {{"Pick", "i1", "0"}, {"True", "i2"}}, {{"Record", "inner"}}));
    g_inner = &inner;
    scene.events.push_back(MakeEvent("OR", {{"Pick", "o1", "2"}, {"RunInner", "o2"}}, {{"Record", "outer"}}));
    // The second frame shows that neither scene starts with indices left from the first one.
    for (int frame = 0; frame < 2; ++frame) Run();
    // inner is local to this test, so the global pointer is cleared before it goes away.
    g_inner = nullptr;
    EXPECT_EQ(g_calls, (std::vector<std::string>{"o1", "o2", "i1", "i2", "inner:0", "outer:2",
                                                  "o1", "o2", "i1", "i2", "inner:0", "outer:2"}));
}

TEST_F(Interpreter, RoutinesAddedAfterLoadingAreFound) {
    RoutineRegistry late;
    scene.routines = &late;
    scene.events.push_back(MakeEvent("AND", {{"True", "c"}}, {{"Record", "a"}}));
    // The registry is still empty, so the condition counts as unknown and the action isn't
    // reached.
    Run();
    EXPECT_TRUE(g_calls.empty());
    late.AddConditions(kConditions);
    late.AddActions(kActions);
    // The earlier miss isn't final: the same events find their routines in the next run, with no
    // explicit resolving in between.
    Run();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c", "a:"}));
}

}  // namespace
