#pragma once

class RoutineRegistry;

// Hands every condition and action routine to the registry, one line per code (26 conditions,
// 39 actions; "Toujours", "DepartScene" and "Quit" belong to the interpreter). The application,
// the player and the tests call it once before any scene is loaded.
void InstallEventRoutines(RoutineRegistry& registry);
