// Conditions on one property of the live objects of a name: direction, image, animation, plane,
// position, opacity and visibility.
#include "model/Object.h"
#include "runtime/events/ObjectConditionPattern.h"
#include "runtime/events/RoutineTables.h"

namespace {

// Image and animation numbers are unsigned in the saved games' logic: compared without a sign.
constexpr auto Direction = [](const Object& object) -> double { return object.direction; };
// A stored -1 reads as 4294967295 with a 32-bit unsigned, so it passes "greater than 5" and fails
// "equal to -1".
constexpr auto Sprite = [](const Object& object) -> double { return static_cast<unsigned>(object.currentImage); };
constexpr auto AnimationNumber = [](const Object& object) -> double { return static_cast<unsigned>(object.animation); };
constexpr auto Plane = [](const Object& object) -> double { return object.plane; };
// Widening the stored float to double keeps its rounding: a position of 0.1 reads as about
// 0.1000000015 and does not equal a value of 0.1.
constexpr auto X = [](const Object& object) -> double { return object.x; };
constexpr auto Y = [](const Object& object) -> double { return object.y; };
constexpr auto Opacity = [](const Object& object) -> double { return object.opacity; };

// Inverting does not negate the result. For directions 2 and 5 tested as greater than 3, the plain
// condition keeps the 5, the inverted one keeps the 2, and both return true. With no candidates
// both return false.
bool ConditionDirection(SceneIG& scene, PickedList& picked, int event, int position) {
    return CompareCandidates(scene, picked, event, position, Direction);
}

bool ConditionSprite(SceneIG& scene, PickedList& picked, int event, int position) {
    return CompareCandidates(scene, picked, event, position, Sprite);
}

bool ConditionAnimation(SceneIG& scene, PickedList& picked, int event, int position) {
    return CompareCandidates(scene, picked, event, position, AnimationNumber);
}

bool ConditionPlan(SceneIG& scene, PickedList& picked, int event, int position) {
    return CompareCandidates(scene, picked, event, position, Plane);
}

bool ConditionPosX(SceneIG& scene, PickedList& picked, int event, int position) {
    return CompareCandidates(scene, picked, event, position, X);
}

bool ConditionPosY(SceneIG& scene, PickedList& picked, int event, int position) {
    return CompareCandidates(scene, picked, event, position, Y);
}

bool ConditionOpacity(SceneIG& scene, PickedList& picked, int event, int position) {
    return CompareCandidates(scene, picked, event, position, Opacity);
}

// Finding the call comes before the pass is built, so a failure leaves the picked list as it was.
bool ConditionVisible(SceneIG& scene, PickedList& picked, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 1, call)) return false;
    return TestEachCandidate(scene, picked, call, [](const Object& object) { return !object.hidden; });
}

// Not the same as an inverted ConditionVisible when global: that one starts its kept list with
// every live object of another name, this one with the entries already picked.
bool ConditionInvisible(SceneIG& scene, PickedList& picked, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 1, call)) return false;
    return TestEachCandidate(scene, picked, call, [](const Object& object) { return object.hidden; });
}

}  // namespace

// A namespace-scope const has internal linkage by default; extern makes the table reachable from
// other sources. The size must follow the list, since a tenth entry would not compile.
extern const ConditionEntry kObjectConditions[9] = {
    {"Direction", &ConditionDirection},
    {"Sprite", &ConditionSprite},
    {"Animation", &ConditionAnimation},
    {"Plan", &ConditionPlan},
    {"PosX", &ConditionPosX},
    {"PosY", &ConditionPosY},
    {"Opacity", &ConditionOpacity},
    {"Visible", &ConditionVisible},
    {"Invisible", &ConditionInvisible},
};
