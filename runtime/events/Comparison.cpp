/*
 * Converts comparison operators from text to enum and back; for the six real operators the two
 * functions are inverses.
 */
#include "runtime/events/Comparison.h"

Comparison ParseComparison(const std::string& text) {
    // One or two characters, read as such with no string comparison.
    if (text.size() == 1) {
        switch (text[0]) {
            case '=': return Comparison::Equal;
            case '<': return Comparison::Less;
            case '>': return Comparison::Greater;
            default: return Comparison::None;
        }
    }
    // Every two-character operator ends in '=', so the first character decides: "!=" gives
    // NotEqual, while "==" and "=<" give None.
    if (text.size() != 2 || text[1] != '=') return Comparison::None;
    switch (text[0]) {
        case '<': return Comparison::LessOrEqual;
        case '>': return Comparison::GreaterOrEqual;
        case '!': return Comparison::NotEqual;
        default: return Comparison::None;
    }
}

const char* ComparisonText(Comparison comparison) {
    switch (comparison) {
        case Comparison::Equal: return "=";
        case Comparison::Less: return "<";
        case Comparison::Greater: return ">";
        case Comparison::LessOrEqual: return "<=";
        case Comparison::GreaterOrEqual: return ">=";
        case Comparison::NotEqual: return "!=";
        case Comparison::None: return "";
    }
    // Reached only by a value that is none of the enumerators.
    return "";
}
