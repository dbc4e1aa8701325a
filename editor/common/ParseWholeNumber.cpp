/*
 * Skips blanks and a plus sign by hand, then leaves the minus sign, digits and range check to
 * std::from_chars.
 */
#include "editor/common/ParseWholeNumber.h"

#include <charconv>

namespace {

bool IsStreamBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

bool ParseWholeNumber(std::string_view text, int& value) {
    std::size_t start = 0;
    while (start < text.size() && IsStreamBlank(text[start]))
        ++start;
    // from_chars takes a '-' but no '+'; a stream takes either, once, right before the digits.
    const bool plus = start < text.size() && text[start] == '+';
    if (plus)
        ++start;
    if (start >= text.size())
        return false;
    const char first = text[start];
    // After a '+' only a digit will do: "+-5" would otherwise reach from_chars as "-5" and pass.
    if ((first < '0' || first > '9') && (plus || first != '-'))
        return false;
    const char* end = text.data() + text.size();
    int parsed = 0;
    const auto [stop, error] = std::from_chars(text.data() + start, end, parsed);
    // Overflow sets `error`, and "12 " stops at the blank: both return before `value` is written.
    if (error != std::errc() || stop != end)
        return false;
    value = parsed;
    return true;
}
