#include "mathparser/MathInstruction.h"

#include "mathparser/MathArithmetic.h"

using namespace MathArithmetic;

// The two markers are carried out by the evaluator; their bodies differ only so that no linker
// folds them into one address.
void InstrPush(double*& top) {
    ++top;
}

void InstrCall(double*& top) {
    --top;
}

void InstrNoOp(double*&) {}

// Two-operand routines: a below the top, b on it; the result replaces a.
#define MATH_BINARY(routine, operation) \
    void routine(double*& top) {        \
        const double b = *top--;        \
        *top = operation(*top, b);      \
    }

MATH_BINARY(InstrAdd, Add)
MATH_BINARY(InstrSubtract, Subtract)
MATH_BINARY(InstrMultiply, Multiply)
MATH_BINARY(InstrDivide, Divide)
MATH_BINARY(InstrPower, Power)
MATH_BINARY(InstrRoot, Root)
MATH_BINARY(InstrPowerOfTen, PowerOfTen)
MATH_BINARY(InstrAtan2, Atan2)
#undef MATH_BINARY

#define MATH_UNARY(routine, operation) \
    void routine(double*& top) {       \
        *top = operation(*top);        \
    }

MATH_UNARY(InstrAbs, Abs)
MATH_UNARY(InstrNegate, Negate)
MATH_UNARY(InstrAsin, Asin)
MATH_UNARY(InstrAcos, Acos)
MATH_UNARY(InstrAtan, Atan)
MATH_UNARY(InstrLn, Ln)
MATH_UNARY(InstrExp, Exp)
MATH_UNARY(InstrSin, Sin)
MATH_UNARY(InstrTan, Tan)
MATH_UNARY(InstrCos, Cos)
MATH_UNARY(InstrSqrt, Sqrt)
MATH_UNARY(InstrSquare, Square)
#undef MATH_UNARY

void InstrError(double*& top) {
    *top = E;
}
