#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mathparser/MathExpression.h"

class MathVariable;

// A function an expression calls: a native routine of one double, an expression body with
// argument variables, or an error function.
class MathFunction {
public:
    using NativeRoutine = double (*)(double);
    static constexpr std::uint8_t kNative = 0;
    static constexpr std::uint8_t kExpression = 1;
    static constexpr std::uint8_t kErrorKind = 255;

    // An error function: every call gives the error value.
    MathFunction();
    explicit MathFunction(NativeRoutine routine);
    // Body copied; `arguments` holds `count` variables of the body that receive the call's values.
    MathFunction(const MathExpression& body, int count, MathVariable* const* arguments);
    MathFunction(const MathExpression& body, MathVariable* argument);
    MathFunction(const MathFunction& other);
    MathFunction& operator=(const MathFunction& other);
    ~MathFunction() = default;

    void SetName(const char* text);
    bool operator==(const MathFunction& other) const;
    // A call of this function on `argument`; an argument with the wrong number of values gives an
    // Error node.
    MathExpression operator()(const MathExpression& argument);

    // Previous values of the argument variables while the body runs.
    std::vector<double> saved;
    std::uint8_t kind = kErrorKind;
    NativeRoutine native = nullptr;
    MathExpression body;
    std::int32_t argumentCount = 0;
    std::vector<MathVariable*> arguments;
    std::string name;

private:
    friend class MathEvaluator;
    friend class MathTree;
    // True while the body runs: a call reaching it again could never end.
    bool m_calling = false;
    // True while the derivative of a call is being built; reaching it again means the function
    // calls itself, which has no finite derivative.
    bool m_deriving = false;
};
