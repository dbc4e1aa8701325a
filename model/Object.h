#pragma once

#include "Animation.h"
#include "Force.h"
#include "ListVariable.h"

#include <SFML/System/Clock.hpp>

#include <string>
#include <vector>

class ErrorReport;

// An object of a scene: a model in a Scene, and, copied from one, a live object of a running scene.
// The drawing and frame operations of live objects are added by the runtime library.
class Object {
public:
    Object();
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    virtual ~Object() = default;

    // Zeroes the own force and empties both force lists. Always true.
    bool ResetForces();
    // Sum of every force of the object, and the total's polar form.
    float TotalForceX() const;
    float TotalForceY() const;
    float TotalForceLength() const;
    float TotalForceAngle() const;
    // Shrinks every force by its decay over the frame time, then rewrites x and y.
    void DecayForces(float frameTime);

    // Appends a loaded sprite to a direction, dropping its placeholder first.
    void AddSprite(const Sprite& sprite, int animationIndex, int directionIndex);
    void SetDirection(int direction);

    float x = 0;
    float y = 0;
    Force ownForce;
    std::vector<Force> forces;
    std::vector<Force> addedForces;
    std::string name = "noname";
    int currentImage = 0;
    int animation = 0;
    int direction = 0;
    int plane = 0;
    int opacity = 255;
    bool hidden = false;
    std::vector<Animation> animations;
    sf::Clock animationClock;
    ListVariable variables;
    ErrorReport* errorReport = nullptr;   // not owned; the running scene's report outlives its objects
};
