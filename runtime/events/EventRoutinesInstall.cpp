/*
 * Passes the routine tables to the registry, conditions first and then actions. A new entry in a
 * listed table needs no change here, but a new table needs its own line.
 */
#include "runtime/events/EventRoutinesInstall.h"

#include "runtime/RoutineRegistry.h"
#include "runtime/events/RoutineTables.h"

void InstallEventRoutines(RoutineRegistry& registry) {
    registry.AddConditions(kObjectConditions);
    registry.AddConditions(kMotionConditions);
    registry.AddConditions(kVariableConditions);
    registry.AddConditions(kInputConditions);

    registry.AddActions(kObjectPropertyActions);
    registry.AddActions(kMovementActions);
    registry.AddActions(kCreationActions);
    registry.AddActions(kVariableActions);
    registry.AddActions(kSoundActions);
    registry.AddActions(kMouseTextSceneActions);
}
