#include "Object.h"

Object::Object() {
    ResetForces();
}

bool Object::ResetForces() {
    ownForce = Force();
    forces.clear();
    addedForces.clear();
    return true;
}
