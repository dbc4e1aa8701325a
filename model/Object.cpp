/*
 * Totals the forces of a scene object, decays them, and manages its sprite slots and current
 * direction. Totals add x and y over both lists and the object's own force, and length and angle
 * are worked out from those sums. Decay goes the other way: it shortens each length and then
 * rewrites x and y, so the next totals follow it. Adding a sprite marks its slot as loaded, which
 * a normal animation requires before that direction can be chosen. Refused calls report and change
 * nothing.
 */
#include "Object.h"

#include "ErrorReport.h"
#include "FloatNarrowing.h"
#include "Log.h"
#include "StringTools.h"

namespace {

// One component of the total force: the added list, the first list, then the own force.
float SumOfForces(const Object& object, float Force::*component) {
    // The sum runs in double and is narrowed once at the end, so float rounding does not build up
    // with each force.
    double total = 0;
    for (const Force& force : object.addedForces) {
        total += force.*component;
    }
    for (const Force& force : object.forces) {
        total += force.*component;
    }
    total += object.ownForce.*component;
    return NarrowToFloat(total);
}

// The total force in its Cartesian form; its angle and length are left for the caller to work out.
Force TotalForceXY(const Object& object) {
    Force total;
    total.x = object.TotalForceX();
    total.y = object.TotalForceY();
    return total;
}

// A decay of 0 stops the force at once whatever the frame time, and 1 keeps its length. Between
// them the loss follows the time: decay 0.5, length 100 and 0.1 s give a factor of 0.95 and a
// length of 95, while 3 s give a factor of -0.5 and a length of 0.
void Decay(Force& force, float frameTime) {
    if (force.decay == 0) {
        force.length = 0;
    } else {
        // A negative decay or a long stall would make the factor negative and run the force
        // backwards; the force stops instead.
        const double factor = 1.0 - (1.0 - force.decay) * static_cast<double>(frameTime);
        const double length = force.length;
        force.length = factor < 0 ? 0.0f : NarrowToFloat(length - (1.0 - force.decay) * length * frameTime);
    }
    force.ComputeForceXY();
}

std::string MissingAnimation(int index, const std::string& name) {
    return "L'animation n°" + IntToString(index) + " pour l'objet nommé " + name +
           " n'a pas pu être trouvée ou est vide";
}

std::string MissingDirection(int index, const std::string& name) {
    return "La direction n°" + IntToString(index) + " pour l'objet nommé " + name +
           " n'a pas pu être trouvée ou est vide";
}

// There can be fewer loaded flags than sprite slots until AddSprite grows them, so a slot beyond
// their end counts as not loaded.
bool SlotLoaded(const Animation& animation, int slot) {
    return static_cast<std::size_t>(slot) < animation.spritesLoaded.size() && animation.spritesLoaded[slot];
}

}  // namespace

Object::Object() {
    ResetForces();
}

bool Object::ResetForces() {
    ownForce = Force();
    for (Force& force : forces) {
        force = Force();
    }
    for (Force& force : addedForces) {
        force = Force();
    }
    return true;
}

float Object::TotalForceX() const {
    return SumOfForces(*this, &Force::x);
}

float Object::TotalForceY() const {
    return SumOfForces(*this, &Force::y);
}

// Lengths cannot be summed directly: a force of 3 along x and one of 4 along y total 5, not 7.
float Object::TotalForceLength() const {
    Force total = TotalForceXY(*this);
    total.ComputeForceLength();
    return total.length;
}

float Object::TotalForceAngle() const {
    Force total = TotalForceXY(*this);
    total.ComputeForceAngle();
    return total.angle;
}

void Object::DecayForces(float frameTime) {
    Decay(ownForce, frameTime);
    for (Force& force : addedForces) {
        Decay(force, frameTime);
    }
    for (Force& force : forces) {
        Decay(force, frameTime);
    }
}

void Object::ReportError(const std::string& message) const {
    if (errorReport != nullptr) {
        errorReport->AddError(message, "", name, -1, 1);
    } else {
        EcrireLog("Erreur reportée", message);
    }
}

void Object::AddSprite(const Sprite& sprite, int animationIndex, int directionIndex) {
    if (animationIndex < 0 || static_cast<std::size_t>(animationIndex) >= animations.size()) {
        ReportError(MissingAnimation(animationIndex, name));
        return;
    }
    Animation& target = animations[animationIndex];
    if (directionIndex < 0 || static_cast<std::size_t>(directionIndex) >= target.sprites.size()) {
        ReportError(MissingDirection(directionIndex, name));
        return;
    }
    if (target.spritesLoaded.size() < target.sprites.size()) {
        target.spritesLoaded.resize(target.sprites.size(), false);
    }
    std::vector<Sprite>& slot = target.sprites[directionIndex];
    if (!target.spritesLoaded[directionIndex]) {
        target.spritesLoaded[directionIndex] = true;
        slot.clear();
    }
    slot.push_back(sprite);
}

void Object::SetDirection(int newDirection) {
    if (animation < 0 || static_cast<std::size_t>(animation) >= animations.size()) {
        // Whether the number is an angle or a slot depends on an animation that does not exist.
        ReportError(MissingAnimation(animation, name));
        return;
    }
    const Animation& current = animations[animation];
    // A rotating animation takes the number as an angle without a range check and keeps the
    // current image, unlike the normal path below.
    if (!current.typeNormal) {
        direction = newDirection;
        return;
    }
    if (newDirection < 0 || static_cast<std::size_t>(newDirection) >= current.sprites.size() ||
        current.sprites[newDirection].empty()) {
        ReportError(MissingDirection(newDirection, name));
        return;
    }
    // A slot holding just a placeholder passes the emptiness test above; the loaded flag tells it
    // from real images.
    if (!SlotLoaded(current, newDirection)) {
        ReportError("La direction n°" + IntToString(newDirection) + " pour l'objet nommé " + name +
                    " n'a pas d'images.");
        return;
    }
    direction = newDirection;
    currentImage = 0;
}
