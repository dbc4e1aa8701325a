/*
 * Tests the conditions that read the camera, mouse, keyboard, timers and plain values, together
 * with the table of key names behind KeyPressed. Each test sets the state directly in an
 * EventsScene, then asks through Condition, often a second time with the inverse flag, which must
 * give the opposite answer. Mouse conditions use the view position stored in scene.data, while
 * camera conditions read the view itself, so the two can differ within a frame. Unknown names,
 * unknown operators and unparsed values must still give a definite answer.
 */
#include "EventsTestKit.h"

#include "runtime/events/InputNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using events_kit::EventsScene;
using events_kit::Params;

namespace {

TEST(InputConditions, NoneOfThemChangesThePickedList) {
    EventsScene s;
    s.AddObject("A", 100);
    s.AddObject("B");
    // Starts the timer t, so that the table covers both an existing timer and a missing one.
    s.Action("ResetTimer", {"t"});
    struct Case { const char* code; Params parameters; };
    const Case kCases[] = {
        {"CameraX", {"0", "="}}, {"CameraY", {"1", "<"}}, {"SourisX", {"0", ">="}}, {"SourisY", {"0", "!="}},
        {"SourisBouton", {"Left"}}, {"KeyPressed", {"a"}}, {"Timer", {"0", "t"}}, {"Timer", {"0", "missing"}},
        {"Egal", {"OBJ(A[x])", "100"}},
    };
    for (const Case& c : kCases) {
        for (bool local : {false, true}) {
            for (bool inverse : {false, true}) {
                // Out of order and with a repeat, so that sorting, filtering or removing
                // duplicates would show. It is set again before each of the 36 runs (9 cases,
                // local or not, inverse or not), so one failure does not spoil the next.
                s.picked = {1, 0, 1};
                s.Condition(c.code, c.parameters, local, inverse);
                EXPECT_EQ(s.picked, (PickedList{1, 0, 1})) << c.code;
            }
        }
    }
}

// The names the editor offers are the names the key condition reads, each for a key of its own.
TEST(InputConditions, OfferedKeyNamesEachNameAKey) {
    const std::vector<std::string> names = KeyNames();
    std::set<int> keys;
    for (const std::string& name : names) {
        const sf::Keyboard::Key key = KeyFromName(name);
        EXPECT_NE(key, sf::Keyboard::Unknown) << name;
        keys.insert(key);
    }
    // A set keeps one of each, so equal sizes mean that no two names share a key.
    EXPECT_EQ(keys.size(), names.size());
    // Letters, Num0 to Num9, Numpad0 to Numpad9, F1 to F15, then 26 other keys: 87 names. Offering
    // a new key means changing this sum.
    EXPECT_EQ(names.size(), 26u + 10u + 10u + 15u + 26u);
    for (const char* name : {"a", "z", "Num0", "Numpad9", "F15", "Space", "Return", "Right", "Pause"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    // Names nothing presses are not offered.
    EXPECT_EQ(std::find(names.begin(), names.end(), "Count"), names.end());
    EXPECT_EQ(KeyFromName("Count"), sf::Keyboard::Unknown);
    EXPECT_EQ(KeyFromName("D"), sf::Keyboard::Unknown);   // case-sensitive
}

TEST(InputConditions, PositionComparisons) {
    EventsScene s;
    // The view is 800 wide, so a centre of 499.75 puts its left edge at 99.75. The stored 99 and 5
    // differ from the view's 99.75 and 0 on purpose, which shows where each condition reads:
    // SourisX is 10 + 99 = 109 and SourisY 20 + 5 = 25, while CameraX is 99.75 and CameraY 0.
    s.view.setCenter(99.75f + 400, 300);   // left edge 99.75
    s.scene.data.viewLeft = 99;            // truncated at the start of the frame
    s.scene.data.mouseX = 10;
    s.scene.data.mouseY = 20;
    s.scene.data.viewTop = 5;
    struct Case { const char* code; const char* value; const char* op; bool result; };
    static const Case kCases[] = {
        {"SourisX", "109", "=", true},     {"CameraX", "99.75", "=", true},  {"CameraX", "99", ">", true},
        {"SourisY", "25", "=", true},      {"CameraY", "0", "=", true},      {"SourisX", "109", "==", false},
        {"SourisX", "109", "=<", false},   {"CameraY", "1+", "<", true},     // the error value is a number
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(s.Condition(c.code, {c.value, c.op}), c.result) << c.code << ' ' << c.op << ' ' << c.value;
        EXPECT_EQ(s.Condition(c.code, {c.value, c.op}, false, true), !c.result) << c.code << " inverted";
    }
}

// After "FixCamera" in the same frame, "CameraY" sees the moved view while "SourisY" still adds the
// view top copied at the start of the frame... which the camera action also rewrote.
TEST(InputConditions, CameraReadsTheViewAsItStandsNow) {
    EventsScene s;
    s.AddObject("A", 500, 700);
    s.Action("FixCamera", {"A", "0", "0", "1000", "1000"});
    // The view is centred on the object, so its top is 700 - 300 = 400 and its left edge 500 - 400
    // = 100. Before the action both were 0.
    EXPECT_TRUE(s.Condition("CameraY", {"400", "="}));
    EXPECT_TRUE(s.Condition("CameraX", {"100", "="}));
}

TEST(InputConditions, KeyNamesMapToSfmlKeys) {
    using K = sf::Keyboard;
    struct Case { const char* name; sf::Keyboard::Key key; };
    static const Case kCases[] = {
        {"a", K::A},           {"z", K::Z},               {"Num0", K::Num0},         {"Num9", K::Num9},
        {"Escape", K::Escape}, {"LControl", K::LControl}, {"LShift", K::LShift},     {"LAlt", K::LAlt},
        {"RControl", K::RControl}, {"RShift", K::RShift}, {"RAlt", K::RAlt},         {"Space", K::Space},
        {"Return", K::Enter},  {"Back", K::Backspace},    {"Tab", K::Tab},           {"PageUp", K::PageUp},
        {"PageDown", K::PageDown}, {"End", K::End},       {"Home", K::Home},         {"Insert", K::Insert},
        {"Delete", K::Delete}, {"Add", K::Add},           {"Subtract", K::Subtract}, {"Multiply", K::Multiply},
        {"Divide", K::Divide}, {"Left", K::Left},         {"Right", K::Right},       {"Up", K::Up},
        {"Down", K::Down},     {"Numpad0", K::Numpad0},   {"Numpad9", K::Numpad9},   {"F1", K::F1},
        {"F15", K::F15},       {"Pause", K::Pause},
        {"Count", K::Unknown},   // names no key
        {"A", K::Unknown},     {"escape", K::Unknown},    {"Enter", K::Unknown},     {"", K::Unknown},
        {"F16", K::Unknown},   {"Num10", K::Unknown},
    };
    for (const Case& c : kCases) EXPECT_EQ(KeyFromName(c.name), c.key) << c.name;

    // Counts names instead of listing them: each comparison adds 1 when the name is known. A gap
    // in the middle of a series, which the table above would miss, lowers the total from 61.
    int named = 0;
    for (char letter = 'a'; letter <= 'z'; ++letter) named += KeyFromName(std::string(1, letter)) != K::Unknown;
    for (int i = 0; i < 10; ++i) {
        named += KeyFromName("Num" + std::to_string(i)) != K::Unknown;
        named += KeyFromName("Numpad" + std::to_string(i)) != K::Unknown;
    }
    for (int i = 1; i <= 15; ++i) named += KeyFromName("F" + std::to_string(i)) != K::Unknown;
    EXPECT_EQ(named, 26 + 20 + 15);
}

TEST(InputConditions, KeysAndButtonsHeldDown) {
    EventsScene s;
    // Num1 is held but Numpad1 is not: the two digit rows are separate keys. "A" and "left" differ
    // from valid names only by case, so they are unknown and read as not pressed, even with the
    // left button down.
    s.input.SetKey(sf::Keyboard::Num1, true);
    s.input.SetKey(sf::Keyboard::Enter, true);
    s.input.SetButton(sf::Mouse::Left, true);
    struct Case { const char* code; const char* name; bool result; };
    static const Case kCases[] = {
        {"KeyPressed", "Num1", true},      {"KeyPressed", "Numpad1", false}, {"KeyPressed", "Return", true},
        {"KeyPressed", "A", false},        {"SourisBouton", "Left", true},   {"SourisBouton", "left", false},
        {"SourisBouton", "Right", false},  {"SourisBouton", "XButton3", false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(s.Condition(c.code, {c.name}), c.result) << c.code << ' ' << c.name;
        EXPECT_EQ(s.Condition(c.code, {c.name}, false, true), !c.result) << c.code << ' ' << c.name << " inverted";
    }
}

// "Count" read past the end of the key table: with every key held, it is still false.
TEST(InputConditions, CountIsNoKey) {
    EventsScene s;
    // With the whole table true, a false answer can only come from refusing the name. SFML's
    // Unknown is -1, so it has to be caught before it is used as an index.
    s.input.keys.fill(true);
    EXPECT_FALSE(s.Condition("KeyPressed", {"Count"}));
    EXPECT_TRUE(s.Condition("KeyPressed", {"Count"}, false, true));
}

TEST(Timer, MissingRunsOutAndInverseNegates) {
    EventsScene s;
    // A timer that does not exist counts as run out. Asking does not create it: had the first call
    // started it, 0 seconds would be short of 2 and the inverted call would be true.
    EXPECT_TRUE(s.Condition("Timer", {"2", "t"}));
    EXPECT_FALSE(s.Condition("Timer", {"2", "t"}, false, true));

    s.Action("ResetTimer", {"t"});
    EXPECT_FALSE(s.Condition("Timer", {"2", "t"}));
    // The limit is included: 0 seconds satisfies 0, and further down 1.5 + 0.5 satisfies 2
    // exactly. Both steps are exact in binary, so no rounding blurs the test.
    EXPECT_TRUE(s.Condition("Timer", {"0", "t"}));
    EXPECT_FALSE(s.Condition("Timer", {"0", "t"}, false, true));
    s.clock.Advance(1.5);
    EXPECT_FALSE(s.Condition("Timer", {"2", "t"}));
    s.clock.Advance(0.5);
    EXPECT_TRUE(s.Condition("Timer", {"2", "t"}));
    EXPECT_FALSE(s.Condition("Timer", {"2", "t"}, false, true));
    s.Action("ResetTimer", {"t"});
    EXPECT_FALSE(s.Condition("Timer", {"2", "t"}));
}

// Its value reads the picked objects when local, like every other condition.
TEST(Timer, LocalValueSeesThePickedList) {
    EventsScene s;
    s.AddObject("A", 5);
    s.AddObject("A", 1);
    s.Action("ResetTimer", {"t"});
    s.clock.Advance(2);
    // Picks only the second A. The local call therefore reads x = 1, while the global one reads
    // the first live A, x = 5, against the same 2 seconds.
    s.picked = {1};
    EXPECT_TRUE(s.Condition("Timer", {"OBJ(A[x])", "t"}, true));    // 2 >= 1
    EXPECT_FALSE(s.Condition("Timer", {"OBJ(A[x])", "t"}, false));   // 2 >= 5 fails
}

TEST(Egal, TwoValues) {
    EventsScene s;
    s.AddObject("a", 50);
    s.AddObject("a", 100);
    struct Case { Params parameters; bool local; bool result; };
    const Case kCases[] = {
        {{"1+1", "2"}, false, true},
        {{"1/3", "2/6"}, false, true},
        {{"OBJ(a[x])", "100"}, true, true},    // the first picked a
        {{"OBJ(a[x])", "100"}, false, false},  // the first live a
        {{"1+", "*2"}, false, true},           // two error values are equal
    };
    for (const Case& c : kCases) {
        // Index 1 comes first, so a local read finds x = 100 and a global one finds object 0 with
        // x = 50; in index order the two would agree. As error values are equal, Egal is true for
        // two broken expressions.
        s.picked = {1, 0};
        EXPECT_EQ(s.Condition("Egal", c.parameters, c.local), c.result) << c.parameters[0];
        EXPECT_EQ(s.Condition("Egal", c.parameters, c.local, true), !c.result) << c.parameters[0] << " inverted";
    }
}

}  // namespace
