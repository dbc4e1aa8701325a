/*
 * Binds a name to a caller's cell; a null name becomes empty text.
 */
#include "mathparser/MathVariable.h"

MathVariable::MathVariable(const char* text, double* cell) : name(text != nullptr ? text : ""), value(cell) {}

bool MathVariable::operator==(const MathVariable& other) const {
    return value == other.value && name == other.name;
}
