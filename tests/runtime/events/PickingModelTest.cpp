// Random scenes of object conditions and actions, run by the interpreter and by a plain model of
// the picking written here from the rules (each condition narrows the event's picked list: a local
// one tests the picked objects of its name, a global one every live object of it), frame after
// frame: both leave every object in the same place.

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

#include <random>
#include <string>
#include <vector>

namespace {

// An object's index in the model's vector is its identity: picked lists hold these indices, and
// the final check pairs each one with the same index in scene.objects. Nothing here adds, removes
// or reorders objects once the scene is built.
struct ModelObject {
    std::string name;
    float x = 0;
    float y = 0;
    bool hidden = false;
};

// For "Visible" and "Invisible" the value and comparison are drawn too, but Holds ignores them and
// they are not passed to the interpreter.
struct ModelCondition {
    std::string code;   // "PosX", "PosY", "Visible" or "Invisible"
    std::string name;
    double value = 0;
    std::string comparison;
    bool local = false;
    bool inverse = false;
};

struct ModelAction {
    std::string code;   // "MettreX" or "MettreY"
    std::string name;
    double value = 0;
    std::string modification;
    bool local = false;
};

struct ModelEvent {
    bool orType = false;
    std::vector<ModelCondition> conditions;
    std::vector<ModelAction> actions;
};

// The bare test, before any inversion, which RunModelCondition applies itself. Any code other than
// the first three is read as a test on y, and any comparison other than the first five as "!=".
bool Holds(const ModelCondition& c, const ModelObject& o) {
    if (c.code == "Visible") return !o.hidden;
    if (c.code == "Invisible") return o.hidden;
    const double left = c.code == "PosX" ? o.x : o.y;
    if (c.comparison == "<") return left < c.value;
    if (c.comparison == ">") return left > c.value;
    if (c.comparison == "<=") return left <= c.value;
    if (c.comparison == ">=") return left >= c.value;
    if (c.comparison == "=") return left == c.value;
    return left != c.value;
}

// Splits the objects into candidates, which are tested, and kept ones, which pass through
// untested, then appends the surviving candidates to the kept. With objects A at x 5, B, A at x 12
// and all three picked, a local "PosX A < 10" starts from kept {1}, adds 0, drops 2 and leaves {1,
// 0}.
bool RunModelCondition(const ModelCondition& c, const std::vector<ModelObject>& objects, std::vector<int>& picked) {
    std::vector<int> candidates;
    std::vector<int> kept;
    if (c.local) {
        for (int index : picked) (objects[index].name == c.name ? candidates : kept).push_back(index);
    } else {
        // The old list stays in front and passing objects are appended without looking for
        // repeats. If 0 is picked and a global test passes for 0 and 2, the list becomes {0, 0,
        // 2}, and a local action then reaches object 0 twice.
        if (!c.inverse) kept = picked;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].name == c.name) {
                candidates.push_back(static_cast<int>(i));
            } else if (c.inverse) {
                // A global inverted condition drops the old list and starts again from every
                // object of another name.
                kept.push_back(static_cast<int>(i));
            }
        }
    }
    // Both outcomes are tracked because one does not exclude the other: of two candidates one may
    // pass and one fail. With no candidate both stay false, so the condition is false even when
    // inverted.
    bool passed = false;
    bool failed = false;
    for (int index : candidates) {
        const bool holds = Holds(c, objects[index]);
        (holds ? passed : failed) = true;
        if (holds != c.inverse) kept.push_back(index);
    }
    picked = kept;
    return c.inverse ? failed : passed;
}

// Local targets follow the picked list, repeats included: adding 2 through {0, 0} moves object 0
// by 4. Global ones are the objects of the name, each once, whatever is picked.
void RunModelAction(const ModelAction& a, std::vector<ModelObject>& objects, const std::vector<int>& picked) {
    std::vector<int> targets;
    if (a.local) {
        for (int index : picked) {
            if (objects[index].name == a.name) targets.push_back(index);
        }
    } else {
        for (std::size_t i = 0; i < objects.size(); ++i) {
            if (objects[i].name == a.name) targets.push_back(static_cast<int>(i));
        }
    }
    for (int index : targets) {
        float& property = a.code == "MettreX" ? objects[index].x : objects[index].y;
        // The arithmetic is done in double and rounded to float once, when stored. The final check
        // is exact, so rounding at another step could make the two sides differ.
        const double old = property;
        if (a.modification == "=") property = static_cast<float>(a.value);
        if (a.modification == "+") property = static_cast<float>(old + a.value);
        if (a.modification == "-") property = static_cast<float>(old - a.value);
        if (a.modification == "*") property = static_cast<float>(old * a.value);
    }
}

// Events run in order on the same objects, so a later event sees the moves of an earlier one. Each
// starts with an empty picked list, hence a local condition that comes first finds no candidate
// and is false.
void RunModelFrame(const std::vector<ModelEvent>& events, std::vector<ModelObject>& objects) {
    for (const ModelEvent& event : events) {
        std::vector<int> picked;
        // With no condition at all, an AND event therefore runs its actions and an OR event does
        // not.
        bool holds = !event.orType;
        for (const ModelCondition& c : event.conditions) {
            // Every condition runs even when the result is already settled, because each one still
            // changes the list the actions will use.
            const bool value = RunModelCondition(c, objects, picked);
            if (event.orType && value) holds = true;
            if (!event.orType && !value) holds = false;
        }
        if (!holds) continue;
        for (const ModelAction& a : event.actions) RunModelAction(a, objects, picked);
    }
}

// Drops the fraction, which loses nothing here since the drawn values are whole numbers;
// std::to_string on the double itself would write "5.000000".
std::string Number(double value) {
    return std::to_string(static_cast<int>(value));
}

TEST(PickingModel, InterpreterMovesTheObjectsAsThePlainModelDoes) {
    static const char* const kNames[] = {"A", "B", "Balle", "Mur"};
    static const char* const kComparisons[] = {"<", ">", "<=", ">=", "=", "!="};
    static const char* const kModifications[] = {"=", "+", "-", "*"};
    static const char* const kTests[] = {"PosX", "PosY", "PosX", "PosY", "Visible", "Invisible"};
    RoutineRegistry registry;
    InstallEventRoutines(registry);
    // The fixed seed, plain remainders instead of library distributions, and braced lists, which
    // evaluate left to right, give the same scenes on every run, so a scene number in a failure
    // can be found again.
    std::mt19937 rng(2024);
    for (int sceneNumber = 0; sceneNumber < 300; ++sceneNumber) {
        // Takes the array by reference: through a pointer, sizeof would no longer give its length.
        auto pick = [&](auto& table) { return table[rng() % (sizeof table / sizeof table[0])]; };
        std::vector<ModelObject> model;
        const int count = 1 + static_cast<int>(rng() % 30);
        for (int i = 0; i < count; ++i) {
            // A fifth name no event speaks of, now and then.
            ModelObject o{rng() % 9 == 0 ? std::string("Autre") : std::string(pick(kNames)),
                          static_cast<float>(rng() % 21), static_cast<float>(rng() % 21), rng() % 4 == 0};
            model.push_back(o);
        }
        std::vector<ModelEvent> events(1 + rng() % 6);
        for (ModelEvent& event : events) {
            event.orType = rng() % 4 == 0;
            const int conditions = static_cast<int>(rng() % 4);
            for (int c = 0; c < conditions; ++c) {
                event.conditions.push_back({pick(kTests), pick(kNames), static_cast<double>(rng() % 21),
                                            pick(kComparisons), rng() % 2 == 0, rng() % 4 == 0});
            }
            const int actions = 1 + static_cast<int>(rng() % 3);
            for (int a = 0; a < actions; ++a) {
                event.actions.push_back({rng() % 2 == 0 ? "MettreX" : "MettreY", pick(kNames),
                                         static_cast<double>(1 + rng() % 3), pick(kModifications), rng() % 3 != 0});
            }
        }

        SceneIG scene;
        scene.routines = &registry;
        for (const ModelObject& o : model) {
            Object object;
            object.name = o.name;
            object.x = o.x;
            object.y = o.y;
            object.hidden = o.hidden;
            scene.objects.push_back(object);
        }
        for (const ModelEvent& e : events) {
            Event event;
            event.type = e.orType ? "OR" : "AND";
            for (const ModelCondition& c : e.conditions) {
                event.conditionCodes.push_back(c.code);
                if (c.code == "Visible" || c.code == "Invisible") {
                    event.conditionParameters.push_back({c.name});
                } else {
                    event.conditionParameters.push_back({c.name, Number(c.value), c.comparison});
                }
                // The code, parameter, local and inverse lists run in parallel, so each condition
                // must push exactly one entry to each of them.
                event.conditionLocal.push_back(c.local);
                event.conditionInverse.push_back(c.inverse);
            }
            for (const ModelAction& a : e.actions) {
                event.actionCodes.push_back(a.code);
                event.actionParameters.push_back({a.name, Number(a.value), a.modification});
                event.actionLocal.push_back(a.local);
            }
            scene.events.push_back(event);
        }
        ResolveEventRoutines(scene);
        const Game game;
        InputState input;
        sf::View view;
        SceneWindow window;
        float compensation = 0;
        // Neither side is reset between frames, so each frame starts from the positions the last
        // one left.
        for (int frame = 0; frame < 4; ++frame) {
            RunEvents(scene, input, view, window, false, compensation, game);
            RunModelFrame(events, model);
            for (std::size_t i = 0; i < model.size(); ++i) {
                // The first difference ends the test, as later frames would only carry it on. Only
                // positions are compared, since no action drawn here changes whether an object is
                // hidden.
                ASSERT_EQ(scene.objects[i].x, model[i].x) << "scene " << sceneNumber << " frame " << frame << " object " << i;
                ASSERT_EQ(scene.objects[i].y, model[i].y) << "scene " << sceneNumber << " frame " << frame << " object " << i;
            }
        }
    }
}

}  // namespace
