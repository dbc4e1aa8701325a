#pragma once

// The dialogs' strict reading of a whole number, locale-free.

#include <string_view>

// One whole number of the int range, as a stream reads it: leading blanks, an optional sign,
// digits, and nothing after them (no blank either). False (value untouched) otherwise.
bool ParseWholeNumber(std::string_view text, int& value);
