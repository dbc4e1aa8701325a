/*
 * Converts modification operators from text to enum and back; a text that is not exactly one known
 * character becomes None.
 */
#include "runtime/events/Modification.h"

Modification ParseModification(const std::string& text) {
    // Every operator is one character: the text is read as such, with no string comparison.
    if (text.size() != 1) return Modification::None;
    // Exactly one character is left here: an empty text or "+=" has already returned None.
    switch (text[0]) {
        case '=': return Modification::Set;
        case '+': return Modification::Add;
        case '-': return Modification::Subtract;
        case '*': return Modification::Multiply;
        case '/': return Modification::Divide;
        default: return Modification::None;
    }
}

const char* ModificationText(Modification modification) {
    switch (modification) {
        case Modification::Set: return "=";
        case Modification::Add: return "+";
        case Modification::Subtract: return "-";
        case Modification::Multiply: return "*";
        case Modification::Divide: return "/";
        case Modification::None: return "";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}
