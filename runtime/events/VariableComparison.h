#pragma once

#include "runtime/events/Comparison.h"

// A variable's value compared with an expression's value at the precision variables are stored in:
// the value is rounded to a float first, so "=" 0.1 holds right after a variable was set to 0.1.
bool CompareVariable(float variable, Comparison comparison, double value);
