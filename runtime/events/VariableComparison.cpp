/*
 * Narrows the expression's value alone, as the variable is already a float.
 */
#include "runtime/events/VariableComparison.h"

#include "model/FloatNarrowing.h"

bool CompareVariable(float variable, Comparison comparison, double value) {
    return Compare(variable, comparison, NarrowToFloat(value));
}
