#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Small text helpers shared by the editor and the runtime. Numbers are written and read without the
// C locale. Splitting follows getline: empty pieces count, a trailing separator adds no piece.

// Index of the first element equal to `text` (exact bytes), or -1.
int FindString(const std::vector<std::string>& list, const std::string& text);
// "%g" of the value: 0.1, 2.5, 1.23457e+06.
std::string FloatToString(float value);
// Decimal text of the value: 0, 42, -7.
std::string ToString(int value);
std::string IntToString(int value);

// Splits `text` at `separator` into at most `capacity` elements of `pieces`: piece i is stored while
// i < capacity and, unless `limit` is -1, i < limit. Returns the number of pieces found, stored or
// not. Logs its start and end under " Algo".
int Spliter(std::string* pieces, std::size_t capacity, const std::string& text, char separator, int limit);
// The same into the existing elements of `pieces` (the vector is not resized).
int Spliter(std::vector<std::string>& pieces, const std::string& text, char separator, int limit);

// Appends the pieces of `text` to `pieces` (not cleared first); returns how many were appended.
int SplitString(std::vector<std::string>& pieces, const std::string& text, char separator);
// The pieces of `text` as a new list.
std::vector<std::string> SplitString(const std::string& text, char separator);

// Appends each piece read as an integer the way atoi reads it (blanks, sign, digits), but clamped to
// the int range; a piece without leading digits gives 0. Returns how many were appended.
int SplitInts(std::vector<int>& values, const std::string& text, char separator);
