#pragma once

#include <cstdint>
#include <string>

#include "mathparser/MathOperator.h"

class MathVariable;
class MathFunction;

// The small text routines the expression parser is made of. Positions are byte indices; a
// routine that rewrites a text works in place.
namespace MathText {

// The value the name "pi" reads as, and prints back from.
constexpr double kPi = 3.141592653589793;
// Powers of ten a double holds exactly: a number of at most 15 digits divided by one of them is
// correctly rounded.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Characters first..last, both included; empty when first < 0, last >= length or last < first.
std::string SubText(const std::string& text, int first, int last);
std::string CopyText(const std::string& text);
// Inserts before `position` (0..length); any other position leaves the text unchanged.
void InsertChar(std::string& text, int position, char c);
// Removes the character at `position`; a position outside the text changes nothing.
void DeleteChar(std::string& text, int position);
// Removes every ' ', '\t' and '\n'.
void RemoveBlanks(std::string& text);
bool TextEquals(const std::string& a, const std::string& b);
// `name` stands at `position`, which lies inside the text (an empty name matches there).
bool TextMatchesAt(const std::string& text, int position, const std::string& name);
inline bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}
// Every character is a digit or '.' (the empty text too).
bool IsNumberText(const std::string& text);
// Index of the ')' closing the '(' at `position`, or -1.
int MatchingClose(const std::string& text, int position);
// Index of the '(' opening the ')' at `position`, or -1.
int MatchingOpen(const std::string& text, int position);
// Rightmost occurrence of the operator's character at parenthesis depth 0, or -1. A '-' counts
// only right after a ')'.
int FindOperator(const std::string& text, MathOperator op);
// Removes outer ' ' and outer parentheses until nothing changes.
void StripText(std::string& text);
std::int32_t MaxInt(std::int32_t a, std::int32_t b);
int LongestNameAt(const std::string& text, int position, int count, MathVariable* const* variables);
int BuiltinFunctionLength(const std::string& text, int position);
// Operator of the built-in name at `position` (Error when none).
MathOperator BuiltinFunctionAt(const std::string& text, int position);
// Length of the built-in name at `position` of a byte array, 0 when none; sets `op` when found.
int BuiltinNameAt(const char* text, int length, int position, MathOperator& op);
int FunctionNameLength(const std::string& text, int position, int count, MathFunction* const* functions);
// Wraps every run of digits and points at depth 0, outside names, in parentheses.
void WrapNumbers(std::string& text, int variableCount, MathVariable* const* variables, int functionCount,
                 MathFunction* const* functions);
// Wraps variable names and "pi" in parentheses.
void WrapNames(std::string& text, int variableCount, MathVariable* const* variables, int functionCount,
               MathFunction* const* functions);

}  // namespace MathText
