#include "runtime/events/Modification.h"

Modification ParseModification(const std::string& text) {
    if (text == "=") return Modification::Set;
    if (text == "+") return Modification::Add;
    if (text == "-") return Modification::Subtract;
    if (text == "*") return Modification::Multiply;
    if (text == "/") return Modification::Divide;
    return Modification::None;
}
