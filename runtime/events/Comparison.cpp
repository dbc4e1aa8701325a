#include "runtime/events/Comparison.h"

Comparison ParseComparison(const std::string& text) {
    if (text == "=") return Comparison::Equal;
    if (text == "<") return Comparison::Less;
    if (text == ">") return Comparison::Greater;
    if (text == "<=") return Comparison::LessOrEqual;
    if (text == ">=") return Comparison::GreaterOrEqual;
    if (text == "!=") return Comparison::NotEqual;
    return Comparison::None;
}
