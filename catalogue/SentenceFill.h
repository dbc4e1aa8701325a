#pragma once

#include <optional>
#include <string>
#include <vector>

// Fills a sentence pattern of "reference.dat": for k from 0 to 7, every "_PARAMk_" of the text is
// replaced by parameter k. Each pass scans the whole text again, so a placeholder brought in by a
// lower-numbered parameter is replaced in its turn; within a pass the search goes on after the
// inserted text. Empty when a placeholder names a parameter the list does not hold.
std::optional<std::string> FillPattern(const std::string& pattern, const std::vector<std::string>& parameters);

// Fills a built-in sentence: every "{k}" takes the text of parameter k, inserted unchanged.
// Empty when the sentence needs a parameter the list does not hold.
std::optional<std::string> FillBuiltin(const char* sentence, const std::vector<std::string>& parameters);
