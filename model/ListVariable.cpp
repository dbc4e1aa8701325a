/*
 * Searches names linearly and case-sensitively; values plays no part.
 */
#include "ListVariable.h"

int ListVariable::FindVariable(const std::string& name) const {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}
