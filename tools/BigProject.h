#pragma once

#include "model/Game.h"

// Dimensions of the generated project; the defaults make a file of about 30 MB.
struct BigProjectSize {
    int images = 2000;
    int scenes = 100;
    int objectsPerScene = 50;
    int animationsPerObject = 3;
    int directions = 8;
    int placementsPerScene = 200;
    int eventsPerScene = 300;
};

// A large, varied game built the same way on every run (no clock, no random device): French
// names with accents, every kind of event row, conditions and actions with parameters.
Game MakeBigProject(const BigProjectSize& size = BigProjectSize());
