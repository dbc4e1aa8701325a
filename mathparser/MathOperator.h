#pragma once

#include <cstdint>

// What an expression node is. The codes are fixed: trees compare and print by them.
enum class MathOperator : std::int32_t {
    Error = 0,
    List = 1,
    Number = 2,
    Variable = 3,
    Add = 4,
    Subtract = 5,
    Negate = 6,
    Multiply = 7,
    Divide = 8,
    Power = 9,
    SquareRoot = 10,
    Root = 11,
    Abs = 12,
    Sin = 13,
    Cos = 14,
    Tan = 15,
    Ln = 16,
    Exp = 17,
    Acos = 18,
    Asin = 19,
    Atan = 20,
    PowerOfTen = 21,
    UserFunction = 22,
};
