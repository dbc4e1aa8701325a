#pragma once

#include "runtime/EventRoutines.h"

// The table lines of each family, one per code. The sizes are stated here so that a line added or
// lost in a family shows at compile time.
extern const ConditionEntry kObjectConditions[9];
extern const ConditionEntry kMotionConditions[5];
extern const ConditionEntry kVariableConditions[4];
extern const ConditionEntry kInputConditions[8];

extern const ActionEntry kObjectPropertyActions[10];
extern const ActionEntry kMovementActions[6];
extern const ActionEntry kCreationActions[3];
extern const ActionEntry kVariableActions[2];
extern const ActionEntry kSoundActions[10];
extern const ActionEntry kMouseTextSceneActions[8];
