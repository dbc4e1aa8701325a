#pragma once

#include <string>

// A name bound to a double the caller owns; expressions read the cell at every evaluation.
class MathVariable {
public:
    MathVariable(const char* name, double* value);
    MathVariable(const MathVariable& other) = default;
    MathVariable& operator=(const MathVariable& other) = default;
    ~MathVariable() = default;

    // Same value cell and same name, byte for byte.
    bool operator==(const MathVariable& other) const;

    std::string name;
    double* value = nullptr;
};
