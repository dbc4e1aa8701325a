#pragma once

#include <string>
#include <string_view>

// Number <-> text conversions that never depend on the C locale (LC_NUMERIC may be French once
// GTK is up). Every numeric text the program reads or writes goes through these.

// "%d"
std::string FormatInt(long long value);
// "%f": fixed point, six decimals ("125.000000").
std::string FormatFixed6(double value);
// "%g": six significant digits, C-style exponent ("1e+06", "3.14159").
std::string FormatGeneral6(double value);
// Shortest text that reads back to the same double.
std::string FormatShortest(double value);

// Lenient like atof/strtod: leading blanks and a '+' are skipped, trailing junk is ignored.
// Returns false (value untouched) when no number starts the text.
bool ParseDouble(std::string_view text, double& value);
// Lenient like atoi, but clamped to int instead of overflowing. False when no digits start the text.
bool ParseInt(std::string_view text, int& value);
// atof / atoi forms: 0 when the text does not start with a number.
double ToDouble(std::string_view text);
int ToInt(std::string_view text);
