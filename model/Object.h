#pragma once

#include "Animation.h"
#include "Force.h"
#include "ListVariable.h"
#include "Sprite.h"

#include <string>
#include <vector>

namespace sf { class RenderTarget; }
class ErrorReport;

// An object of a scene: a model in a Scene, and, copied from one, a live object of a running scene.
class Object {
public:
    Object();
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    Object(Object&&) noexcept = default;
    Object& operator=(Object&&) noexcept = default;
    virtual ~Object() = default;

    // --- Forces (model library) ---
    // Zeroes every force of the object; the lists keep their entries. Always true.
    bool ResetForces();
    // Sums of every force of the object (added list, first list, own force).
    float TotalForceX() const;
    float TotalForceY() const;
    // Polar form of the total force.
    float TotalForceLength() const;
    float TotalForceAngle() const;
    // Shrinks every force by its decay over the frame time (seconds), then rewrites its x and y.
    void DecayForces(float frameTime);

    // --- Sprites chosen by the scene loader and the actions (model library) ---
    // Appends a copy of a loaded sprite to a direction slot; its first sprite replaces the slot's
    // placeholder. A missing animation or slot is reported and nothing is added.
    void AddSprite(const Sprite& sprite, int animationIndex, int directionIndex);
    // Makes a direction current (any angle for a rotating animation); refused and reported when a
    // normal animation has no loaded images for it. A direction taken resets the image to 0.
    void SetDirection(int newDirection);

    // --- Frame operations of live objects (defined by the runtime library) ---
    void SetSprite(int imageNumber);
    void SetAnimation(int animationNumber);
    void UpdateSprite();
    void DrawObject(sf::RenderTarget& target);
    float GetWidth() const;
    float GetHeight() const;
    Sprite GetCurrentSprite() const;
    void ClearAnimations();

    float x = 0;
    float y = 0;
    Force ownForce;
    std::vector<Force> forces;        // nothing appends here, but it is summed, decayed and reset
    std::vector<Force> addedForces;   // forces added by the events
    std::string name = "noname";
    int currentImage = 0;
    int animation = 0;
    int direction = 0;                // a slot index, or an angle in degrees for a rotating animation
    int plane = 0;
    int opacity = 255;
    bool hidden = false;
    std::vector<Animation> animations;
    // Seconds on the animation clock since it last restarted. The runtime advances it from the
    // running scene's time source; copies go on from their source's reading.
    double animationElapsed = 0;
    ListVariable variables;
    ErrorReport* errorReport = nullptr;   // not owned; the running scene's report outlives its objects

protected:
    // Sends a refusal to the error report (image "", this object, no event, level 1); an object
    // outside a running scene has no report, so the message only reaches the log.
    void ReportError(const std::string& message) const;
};
