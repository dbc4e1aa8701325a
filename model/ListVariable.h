#pragma once

#include <string>
#include <vector>

// Named numeric variables as two parallel lists, looked up by exact name.
class ListVariable {
public:
    ListVariable() = default;
    ListVariable(const ListVariable&) = default;
    ListVariable& operator=(const ListVariable&) = default;
    ListVariable(ListVariable&&) noexcept = default;
    ListVariable& operator=(ListVariable&&) noexcept = default;
    virtual ~ListVariable() = default;

    // Index of the first variable named exactly `name`, or -1.
    int FindVariable(const std::string& name) const;

    std::vector<std::string> names;
    std::vector<float> values;
};
