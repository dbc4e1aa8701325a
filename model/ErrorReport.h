#pragma once

#include <string>
#include <unordered_set>
#include <vector>

// The errors of a running scene, one entry per distinct message, each also written to the log.
// It sits with the model because every live Object points at the report of its scene.
class ErrorReport {
public:
    ErrorReport() = default;
    ErrorReport(const ErrorReport&) = default;
    ErrorReport& operator=(const ErrorReport&) = default;
    ErrorReport(ErrorReport&&) noexcept = default;
    ErrorReport& operator=(ErrorReport&&) noexcept = default;
    virtual ~ErrorReport() = default;

    // Records the error and logs it, unless the same message is already recorded.
    void AddError(const std::string& message, const std::string& image, const std::string& object,
                  int event, int level);

    std::vector<std::string> messages;
    std::vector<std::string> images;
    std::vector<std::string> objects;
    std::vector<int> events;
    std::vector<int> levels;

private:
    // The recorded messages again, to find a repeat without walking them all.
    std::unordered_set<std::string> m_known;
};
