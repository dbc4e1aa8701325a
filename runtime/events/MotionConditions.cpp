// Object conditions on motion, count, collision and the mouse over an object.
#include "model/Object.h"
#include "model/Sprite.h"
#include "runtime/Collision.h"
#include "runtime/ExpressionEvaluation.h"
#include "runtime/events/Comparison.h"
#include "runtime/events/ObjectConditionPattern.h"
#include "runtime/events/RoutineTables.h"

namespace {

constexpr auto Speed = [](const Object& object) -> double { return object.TotalForceLength(); };

bool ConditionVitesse(SceneIG& scene, PickedList& picked, int event, int position) {
    return CompareCandidates(scene, picked, event, position, Speed);
}

bool ConditionArret(SceneIG& scene, PickedList& picked, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 1, call)) return false;
    return TestEachCandidate(scene, picked, call, [](const Object& object) { return object.TotalForceLength() == 0; });
}

// The alpha of the object's current sprite at a point of its picture: the picture's alpha times the
// sprite's (the opacity given at its last placement), divided by 255. 0 outside the picture.
int AlphaAt(const Object& object, int px, int py) {
    const Sprite sprite = object.GetCurrentSprite();
    if (!sprite.image) return 0;
    const sf::Vector2u size = sprite.image->pixels.getSize();
    if (px < 0 || py < 0 || static_cast<unsigned>(px) >= size.x || static_cast<unsigned>(py) >= size.y) return 0;
    const sf::Color pixel = sprite.image->pixels.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py));
    return pixel.a * sprite.color.a / 255;
}

// The mouse must be strictly inside the object's box and over a pixel that is not transparent. The
// hidden flag is not read.
bool ConditionSourisSurObjet(SceneIG& scene, PickedList& picked, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 1, call)) return false;
    const long long mx = static_cast<long long>(scene.data.mouseX) + scene.data.viewLeft;
    const long long my = static_cast<long long>(scene.data.mouseY) + scene.data.viewTop;
    return TestEachCandidate(scene, picked, call, [mx, my](const Object& object) {
        const double x = object.x;
        const double y = object.y;
        if (!(mx > x)) return false;
        if (!(x + object.GetWidth() > mx)) return false;
        if (!(my > y)) return false;
        if (!(y + object.GetHeight() > my)) return false;
        const float px = static_cast<float>(mx) - object.x;
        const float py = static_cast<float>(my) - object.y;
        return AlphaAt(object, static_cast<int>(px), static_cast<int>(py)) != 0;
    });
}

// Works on pairs of a first and a second name. A colliding pair puts both objects, first then
// second, into the true list; any other pair (an object with itself included) into the false list.
// An object that touches several others is listed once per pair, as the games expect.
bool ConditionCollision(SceneIG& scene, PickedList& picked, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 2, call)) return false;
    ObjectConditionPass pass(scene, picked, call.local, call.inverse);
    ScratchIndices first;
    ScratchIndices second;
    pass.AddCandidates(call.Parameter(0), *first);
    pass.AddCandidates(call.Parameter(1), *second);
    for (int a : *first) {
        for (int b : *second) {
            const bool collide = a != b && CheckCollision(scene.objects[a], scene.objects[b]);
            pass.RecordOutcome(collide);
            if (collide != pass.Inverted()) {
                pass.Keep(a);
                pass.Keep(b);
            }
        }
    }
    return pass.Finish();
}

// One test on the number of candidates. When it fails and the condition is not inverted, the
// picked list stays exactly as it was, entries of the name included.
bool ConditionNbObjet(SceneIG& scene, PickedList& picked, int event, int position) {
    ConditionCall call;
    if (!ConditionCall::Find(scene, event, position, 3, call)) return false;
    ObjectConditionPass pass(scene, picked, call.local, call.inverse);
    ScratchIndices candidates;
    pass.AddCandidates(call.Parameter(0), *candidates);
    const Comparison comparison = ParseComparison(call.Parameter(2));
    bool passes = false;
    if (comparison != Comparison::None) {
        const double value = EvaluateExpression(call.Parameter(1), scene, pass.ExpressionContext());
        passes = Compare(static_cast<double>(candidates->size()), comparison, value);
    }
    pass.RecordOutcome(passes);
    if (!passes && !call.inverse) return false;
    for (int index : *candidates) pass.Keep(index);
    return pass.Finish();
}

}  // namespace

extern const ConditionEntry kMotionConditions[5] = {
    {"Vitesse", &ConditionVitesse},
    {"Arret", &ConditionArret},
    {"SourisSurObjet", &ConditionSourisSurObjet},
    {"Collision", &ConditionCollision},
    {"NbObjet", &ConditionNbObjet},
};
