#pragma once

#include <string>
#include <vector>

class SceneIG;

// Numeric and text parameters of conditions and actions. Object values "OBJ(name[property])" and
// special values "VAL(name[argument])" are written into the text as numbers, then the expression
// library evaluates it. `picked` (may be null) decides which object of a name an object value
// reads: the first picked one, else the scene's first live one. Every failure gives the parser's
// error value, the largest finite double.

// Values are cached by the substituted text, and names are found through the live objects' index.
// A parameter met again whose placeholders stand as whole operands is compiled once, with the
// values read as its variables; it gives the substituted text's value bit for bit.
double EvaluateExpression(const std::string& text, SceneIG& scene, const std::vector<int>* picked = nullptr);
// The straightforward form: the substitution and a parse at every call, names found through the
// same index. The same results; tests and the benchmark compare the two.
double EvaluateExpressionUncached(const std::string& text, SceneIG& scene, const std::vector<int>* picked = nullptr);
// Replaces each CAL"expression" of a text by the expression's value (six significant digits).
std::string EvaluateTextExpressions(const std::string& text, SceneIG& scene, const std::vector<int>* picked = nullptr);

// The text handed to the parser, after substitution (exposed for tests).
std::string SubstituteValues(const std::string& text, SceneIG& scene, const std::vector<int>* picked);
// A float as the substitution writes it: six significant digits, an exponent written "E" with no
// "+" ("3E-05", "1.23457E06"), and a negative value in parentheses ("(-3)"), so the parser reads
// it back as one number whatever surrounds it.
std::string SubstitutedNumber(double value);
std::string SubstitutedInteger(long long value);
// The number the parser reads back from SubstitutedNumber(value), worked out without the text (a
// compiled parameter holds it in place of the placeholder); false for an infinity or NaN, written
// as no number.
bool SubstitutedNumberValue(float value, double& number);
