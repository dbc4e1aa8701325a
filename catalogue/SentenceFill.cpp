/*
 * Puts parameter texts into sentences, with one function for each placeholder syntax. Both give up
 * with an empty optional as soon as a placeholder has no parameter.
 */
#include "catalogue/SentenceFill.h"

#include <cstring>

std::optional<std::string> FillPattern(const std::string& pattern, const std::vector<std::string>& parameters) {
    std::string text = pattern;
    char placeholder[] = "_PARAM0_";
    const std::size_t length = sizeof(placeholder) - 1;
    for (std::size_t k = 0; k < 8; ++k) {
        // Index 6 is the digit, just after the six characters of "_PARAM".
        placeholder[6] = static_cast<char>('0' + k);
        std::size_t at = text.find(placeholder, 0, length);
        while (at != std::string::npos) {
            // Tested only once a placeholder is found, so a short list is fine for a pattern that
            // needs no more.
            if (k >= parameters.size()) {
                return std::nullopt;
            }
            text.replace(at, length, parameters[k]);
            // Resuming after the inserted text keeps a parameter that contains its own placeholder
            // from looping forever.
            at = text.find(placeholder, at + parameters[k].size(), length);
        }
    }
    return text;
}

std::optional<std::string> FillBuiltin(const char* sentence, const std::vector<std::string>& parameters) {
    std::string text;
    text.reserve(std::strlen(sentence) + 32);
    for (const char* p = sentence; *p != '\0'; ++p) {
        if (p[0] == '{' && p[1] >= '0' && p[1] <= '9' && p[2] == '}') {
            const std::size_t k = static_cast<std::size_t>(p[1] - '0');
            if (k >= parameters.size()) {
                return std::nullopt;
            }
            text += parameters[k];
            // With the loop's own step this passes all three characters of "{k}".
            p += 2;
        } else {
            text += *p;
        }
    }
    return text;
}
