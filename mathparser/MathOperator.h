#pragma once

#include <cstdint>

#include "mathparser/MathArithmetic.h"
#include "mathparser/MathInstruction.h"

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

enum class MathOperatorKind : std::uint8_t {
    Leaf,    // Error, Number, Variable: no operand
    List,    // a , b: both values stay on the stack
    Call,    // a user function applied to the right operand
    Prefix,  // one operand, on the right
    Infix,   // left and right operands
};

// Everything the library knows of one operator, in one line of the table of MathOperator.cpp.
struct MathOperatorInfo {
    MathOperator op = MathOperator::Error;
    MathOperatorKind kind = MathOperatorKind::Leaf;
    char symbol = 0;             // infix symbol the parser splits at, '-' for Negate
    const char* name = nullptr;  // name the printer writes for a built-in function
    // How loosely an infix operator binds, and for a prefix one the level below which its operand is
    // printed in parentheses. Operands of the tightest level are parenthesised unless they are a
    // number or a variable.
    int level = kTight;
    bool associative = false;      // the right operand of the same level needs no parentheses
    bool groupedOnLeft = false;    // printed in parentheses as the left operand of its own level
    MathInstruction routine = nullptr;
    double (*unary)(double) = nullptr;
    double (*binary)(double, double) = nullptr;

    static constexpr int kTight = 3;
    static constexpr const MathOperatorInfo& Of(MathOperator op);
};

namespace MathOperatorTable {

using K = MathOperatorKind;
using Op = MathOperator;
using namespace MathArithmetic;

// One line per operator, in the order of their codes.
inline constexpr MathOperatorInfo kOperators[] = {
    {.op = Op::Error, .kind = K::Leaf},
    {.op = Op::List, .kind = K::List, .symbol = ',', .level = 0, .associative = true, .routine = InstrNoOp},
    {.op = Op::Number, .kind = K::Leaf},
    {.op = Op::Variable, .kind = K::Leaf},
    {.op = Op::Add, .kind = K::Infix, .symbol = '+', .level = 1, .associative = true, .routine = InstrAdd,
     .binary = Add},
    {.op = Op::Subtract, .kind = K::Infix, .symbol = '-', .level = 1, .routine = InstrSubtract, .binary = Subtract},
    {.op = Op::Negate, .kind = K::Prefix, .symbol = '-', .level = 2, .routine = InstrNegate, .unary = Negate},
    {.op = Op::Multiply, .kind = K::Infix, .symbol = '*', .level = 2, .associative = true, .routine = InstrMultiply,
     .binary = Multiply},
    {.op = Op::Divide, .kind = K::Infix, .symbol = '/', .level = 2, .groupedOnLeft = true, .routine = InstrDivide,
     .binary = Divide},
    {.op = Op::Power, .kind = K::Infix, .symbol = '^', .routine = InstrPower, .binary = Power},
    {.op = Op::SquareRoot, .kind = K::Prefix, .name = "sqrt", .routine = InstrSqrt, .unary = Sqrt},
    {.op = Op::Root, .kind = K::Infix, .symbol = '#', .routine = InstrRoot, .binary = Root},
    {.op = Op::Abs, .kind = K::Prefix, .name = "abs", .routine = InstrAbs, .unary = Abs},
    {.op = Op::Sin, .kind = K::Prefix, .name = "sin", .routine = InstrSin, .unary = Sin},
    {.op = Op::Cos, .kind = K::Prefix, .name = "cos", .routine = InstrCos, .unary = Cos},
    {.op = Op::Tan, .kind = K::Prefix, .name = "tan", .routine = InstrTan, .unary = Tan},
    {.op = Op::Ln, .kind = K::Prefix, .name = "log", .routine = InstrLn, .unary = Ln},
    {.op = Op::Exp, .kind = K::Prefix, .name = "exp", .routine = InstrExp, .unary = Exp},
    {.op = Op::Acos, .kind = K::Prefix, .name = "acos", .routine = InstrAcos, .unary = Acos},
    {.op = Op::Asin, .kind = K::Prefix, .name = "asin", .routine = InstrAsin, .unary = Asin},
    {.op = Op::Atan, .kind = K::Prefix, .name = "atan", .routine = InstrAtan, .unary = Atan},
    {.op = Op::PowerOfTen, .kind = K::Infix, .symbol = 'E', .routine = InstrPowerOfTen, .binary = PowerOfTen},
    {.op = Op::UserFunction, .kind = K::Call},
};

constexpr bool InCodeOrder() {
    for (int i = 0; i < static_cast<int>(sizeof kOperators / sizeof kOperators[0]); ++i) {
        if (static_cast<int>(kOperators[i].op) != i) return false;
    }
    return true;
}
static_assert(InCodeOrder(), "kOperators holds one line per code, in code order");
static_assert(static_cast<int>(sizeof kOperators / sizeof kOperators[0]) == static_cast<int>(Op::UserFunction) + 1);


}  // namespace MathOperatorTable

// A code outside the table reads as the error leaf.
constexpr const MathOperatorInfo& MathOperatorInfo::Of(MathOperator op) {
    using MathOperatorTable::kOperators;
    const auto code = static_cast<std::size_t>(op);
    return code < sizeof kOperators / sizeof kOperators[0] ? kOperators[code] : kOperators[0];
}
