#pragma once

#include <string>

// The six comparison operator texts of the conditions. Any other text compares as None, which
// never holds.
enum class Comparison { Equal, Less, Greater, LessOrEqual, GreaterOrEqual, NotEqual, None };

// Matches the whole text exactly: "=", "<", ">", "<=", ">=", "!=".
Comparison ParseComparison(const std::string& text);

// Every operator but None, in the order the editor offers them.
inline constexpr Comparison kComparisons[] = {Comparison::Equal,       Comparison::Less,
                                              Comparison::Greater,     Comparison::LessOrEqual,
                                              Comparison::GreaterOrEqual, Comparison::NotEqual};
// The text ParseComparison reads as `comparison`; "" for None.
const char* ComparisonText(Comparison comparison);

// left <op> right in double precision; "!=" also holds when either side is not a number, the
// others fail then. Inline: the conditions call it once per candidate.
inline bool Compare(double left, Comparison comparison, double right) {
    switch (comparison) {
        case Comparison::Equal: return left == right;
        case Comparison::Less: return left < right;
        case Comparison::Greater: return left > right;
        case Comparison::LessOrEqual: return left <= right;
        case Comparison::GreaterOrEqual: return left >= right;
        case Comparison::NotEqual: return left != right;
        case Comparison::None: return false;
    }
    return false;
}
