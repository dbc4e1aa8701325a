// Actions on the mouse cursor, the texts of the frame, the timers, and the change of scene.
#include "model/FloatNarrowing.h"
#include "model/StringTools.h"
#include "runtime/ExpressionEvaluation.h"
#include "runtime/QueuedText.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"
#include "runtime/events/ActionCall.h"
#include "runtime/events/MouseCursor.h"
#include "runtime/events/ObjectActionPattern.h"
#include "runtime/events/RoutineTables.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

sf::Vector2i WindowCentre(const SceneWindow& window) {
    const sf::Vector2u size = window.Size();
    return {static_cast<int>(size.x / 2), static_cast<int>(size.y / 2)};
}

// The frame data follows the cursor, so later conditions and expressions of the frame see it moved.
void ActionCentreSouris(SceneWindow& window, SceneIG& scene) {
    const sf::Vector2i centre = WindowCentre(window);
    window.SetCursorPosition(centre);
    scene.data.mouseX = centre.x;
    scene.data.mouseY = centre.y;
}

void ActionCentreSourisX(SceneWindow& window, SceneIG& scene) {
    const sf::Vector2i centre = WindowCentre(window);
    window.SetCursorPosition({centre.x, scene.data.mouseY});
    scene.data.mouseX = centre.x;
}

void ActionCentreSourisY(SceneWindow& window, SceneIG& scene) {
    const sf::Vector2i centre = WindowCentre(window);
    window.SetCursorPosition({scene.data.mouseX, centre.y});
    scene.data.mouseY = centre.y;
}

void ActionCacheSouris(SceneWindow& window) {
    window.SetCursorVisible(false);
}

void ActionMontreSouris(SceneWindow& window) {
    window.SetCursorVisible(true);
}

// A component from an expression, truncated toward zero and brought into 0 to 255 (a value that did
// not parse, or is not a number, has no other meaning as a colour).
sf::Uint8 ColourComponent(double value) {
    if (!(value > 0)) return 0;
    if (value >= 255) return 255;
    return static_cast<sf::Uint8>(value);
}

float CharacterSize(double value) {
    if (!(value > 0)) return 0;
    if (value >= 1000) return 1000;
    return static_cast<float>(value);
}

// The text is queued for the end of this frame only: an event that should keep it on screen writes
// it every frame.
void ActionEcrireTexte(SceneIG& scene, PickedList& picked, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 5, call)) return;
    const PickedList* context = ExpressionContext(call, picked);
    QueuedText text;
    text.text = EvaluateTextExpressions(call.Parameter(0), scene, context);
    text.x = NarrowToFloat(EvaluateExpression(call.Parameter(1), scene, context));
    text.y = NarrowToFloat(EvaluateExpression(call.Parameter(2), scene, context));
    // Fewer than three pieces leave the text white and evaluate nothing; a fourth is ignored.
    const std::vector<std::string> colour = SplitString(call.Parameter(3), ';');
    if (colour.size() >= 3) {
        const sf::Uint8 red = ColourComponent(EvaluateExpression(colour[0], scene, context));
        const sf::Uint8 green = ColourComponent(EvaluateExpression(colour[1], scene, context));
        const sf::Uint8 blue = ColourComponent(EvaluateExpression(colour[2], scene, context));
        text.colour = sf::Color(red, green, blue, 255);
    }
    text.characterSize = CharacterSize(EvaluateExpression(call.Parameter(4), scene, context));
    scene.texts.push_back(std::move(text));
}

// Restarts the timer of that name, or starts a new one: a name never stands twice.
void ActionResetTimer(SceneIG& scene, PickedList&, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 1, call)) return;
    const std::string& name = call.Parameter(0);
    const std::size_t count = std::min(scene.timerNames.size(), scene.timers.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (scene.timerNames[i] == name) {
            scene.timers[i].Restart();
            return;
        }
    }
    // Lists that went out of step cannot arise; keep them parallel if they did.
    scene.timerNames.resize(count);
    scene.timers.resize(count, scene.NewTimer());
    scene.timerNames.push_back(name);
    scene.timers.push_back(scene.NewTimer());
}

// The interpreter looks the name up and ends the frame's events.
std::string ActionScene(SceneIG& scene, PickedList&, int event, int position) {
    ActionCall call;
    if (!ActionCall::Find(scene, event, position, 1, call)) return std::string();
    return call.Parameter(0);
}

}  // namespace

void RestoreMouseCursor(SceneWindow& window) {
    window.SetCursorVisible(true);
}

extern const ActionEntry kMouseTextSceneActions[8] = {
    {"CentreSouris", &ActionCentreSouris},
    {"CentreSourisX", &ActionCentreSourisX},
    {"CentreSourisY", &ActionCentreSourisY},
    {"CacheSouris", &ActionCacheSouris},
    {"MontreSouris", &ActionMontreSouris},
    {"ResetTimer", &ActionResetTimer},
    {"EcrireTexte", &ActionEcrireTexte},
    {"Scene", &ActionScene},
};
