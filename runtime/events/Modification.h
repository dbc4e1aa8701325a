#pragma once

#include <string>

// The five modification operator texts of the actions. Any other text is None: the target is left
// unchanged.
enum class Modification { Set, Add, Subtract, Multiply, Divide, None };

// Matches the whole text exactly: "=", "+", "-", "*", "/".
Modification ParseModification(const std::string& text);

// Every operator but None, in the order the editor offers them.
inline constexpr Modification kModifications[] = {Modification::Set, Modification::Add, Modification::Subtract,
                                                  Modification::Multiply, Modification::Divide};
// The text ParseModification reads as `modification`; "" for None.
const char* ModificationText(Modification modification);

// The new value from the old one (always on the left) in double precision. None keeps the old.
inline double Modify(double oldValue, Modification modification, double value) {
    switch (modification) {
        case Modification::Set: return value;
        case Modification::Add: return oldValue + value;
        case Modification::Subtract: return oldValue - value;
        case Modification::Multiply: return oldValue * value;
        case Modification::Divide: return oldValue / value;
        case Modification::None: return oldValue;
    }
    return oldValue;
}

// Truncation toward zero to a 32-bit int; a value outside that range, an infinity or a
// not-a-number becomes -2147483648.
inline int TruncateToInt(double value) {
    // Every double strictly between these bounds truncates into the int range.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return -2147483647 - 1;
    return static_cast<int>(value);
}
