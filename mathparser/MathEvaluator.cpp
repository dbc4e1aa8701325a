#include "mathparser/MathEvaluator.h"

#include <cmath>

#include "mathparser/MathArithmetic.h"
#include "mathparser/MathExpression.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathRangeProgram.h"
#include "mathparser/MathStep.h"
#include "mathparser/MathVariable.h"

using MathArithmetic::E;

namespace {

// The rarer operations stay calls in the fused loop: it stays small and keeps its values in
// registers.
template <double (*Operation)(double, double)>
[[gnu::noinline]] double Outlined(double a, double b) {
    return Operation(a, b);
}

template <double (*Operation)(double)>
[[gnu::noinline]] double Outlined(double x) {
    return Operation(x);
}

[[gnu::noinline, gnu::cold]] double NotFinite() {
    return E;
}

}  // namespace

bool MathEvaluator::CallFunction(MathFunction* f, std::int32_t compiledCount, double*& top, double* base) {
    // A function whose argument count changed since compilation would upset the stack.
    if (f == nullptr || f->argumentCount != compiledCount) {
        return false;
    }
    const std::int32_t n = compiledCount;
    double* first = top - n + 1;
    if (first < base) {
        return false;
    }
    double result = E;
    if (f->kind == MathFunction::kNative) {
        if (n >= 1 && f->native != nullptr) {
            result = f->native(*first);
        }
    } else if (f->kind != MathFunction::kErrorKind) {
        bool ready = !f->m_calling && f->arguments.size() >= static_cast<std::size_t>(n) &&
                     f->saved.size() >= static_cast<std::size_t>(n);
        for (std::int32_t i = 0; ready && i < n; ++i) {
            ready = f->arguments[i] != nullptr && f->arguments[i]->value != nullptr;
        }
        // A body that reaches its own function again could never end: that call is an error.
        if (ready) {
            for (std::int32_t i = 0; i < n; ++i) {
                f->saved[i] = *f->arguments[i]->value;
                *f->arguments[i]->value = first[i];
            }
            f->m_calling = true;
            result = f->body.Evaluate();
            f->m_calling = false;
            // Backwards, so that two arguments sharing one cell still leave its first value.
            for (std::int32_t i = n - 1; i >= 0; --i) {
                *f->arguments[i]->value = f->saved[i];
            }
        }
    }
    *first = std::isfinite(result) ? result : E;
    top = first;
    return true;
}

double MathEvaluator::Evaluate(MathExpression& node) {
    if (node.m_code == nullptr) {
        node.Compile();
    }
    return node.m_run(node);
}

// The runner of a program that cannot run or has no fused steps (RunnerFor).
double MathEvaluator::Run(MathExpression& node) {
    if (node.m_invalid) {
        return E;
    }
    return RunInstructions(node);
}

// A valid fused program: the loop itself, with nothing to test first.
double MathEvaluator::RunFused(MathExpression& node) {
    return RunSteps(node.m_steps, node.valueStack, node.functionStack, node.m_callCounts);
}

double MathEvaluator::RunGuarded(MathExpression& node) {
    return RunSteps(node.m_steps, node.valueStack, node.functionStack, node.m_callCounts);
}

// The instruction list as the compiler wrote it: pushes and calls carried out here, every other
// routine called with the top.
double MathEvaluator::RunInstructions(MathExpression& node) {
    double* const base = node.valueStack;
    double* top = base - 1;
    MathFunction** function = node.functionStack;
    const std::int32_t* count = node.m_callCounts;
    double** pointer = node.valuePointers;
    for (const MathInstruction* ip = node.instructions; *ip != nullptr; ++ip) {
        const MathInstruction routine = *ip;
        if (routine == InstrPush) {
            *++top = **pointer++;
        } else if (routine == InstrCall) {
            if (!CallFunction(*function++, *count++, top, base)) {
                return E;
            }
        } else {
            routine(top);
        }
    }
    const double result = *top;
    return std::isfinite(result) ? result : E;
}

double MathExpression::CompileAndEvaluate() {
    return MathEvaluator::Evaluate(*this);
}

// The single-step routines leave the value where the loop would: in the stack's first slot.
double MathEvaluator::RunPush(MathExpression& node) {
    const double r = *node.m_steps->operand;
    node.valueStack[0] = r;
    // A branch to a call rather than a selection: the value then need not wait for the test.
    if (!std::isfinite(r)) [[unlikely]] {
        return NotFinite();
    }
    return r;
}

template <double (*Operation)(double)>
double MathEvaluator::RunUnaryOf(MathExpression& node) {
    const double r = Operation(*node.m_steps->operand);
    node.valueStack[0] = r;
    return std::isfinite(r) ? r : E;
}

template <double (*Operation)(double, double)>
double MathEvaluator::RunBinaryOf(MathExpression& node) {
    const MathStep* step = node.m_steps;
    const double r = Operation(*step->operand, *step->second);
    node.valueStack[0] = r;
    return std::isfinite(r) ? r : E;
}

double (*MathEvaluator::RunnerFor(const MathExpression& node))(MathExpression&) {
    using namespace MathArithmetic;
    using Runner = double (*)(MathExpression&);
    // In the order of the indices of MathStep, as RunSteps dispatches them.
    static constexpr Runner kUnaryOf[] = {
        RunUnaryOf<Abs>, RunUnaryOf<Negate>, RunUnaryOf<Asin>, RunUnaryOf<Acos>, RunUnaryOf<Atan>,   RunUnaryOf<Ln>,
        RunUnaryOf<Exp>, RunUnaryOf<Sin>,    RunUnaryOf<Tan>,  RunUnaryOf<Cos>,  RunUnaryOf<Sqrt>, RunUnaryOf<Square>};
    static_assert(sizeof kUnaryOf / sizeof kUnaryOf[0] == MathStep::kUnaryCount);
    static constexpr Runner kBinaryOf[] = {RunBinaryOf<Add>,   RunBinaryOf<Subtract>,   RunBinaryOf<Multiply>,
                                           RunBinaryOf<Divide>, RunBinaryOf<Power>,     RunBinaryOf<Root>,
                                           RunBinaryOf<PowerOfTen>, RunBinaryOf<Atan2>};
    const MathStep* step = node.m_steps;
    if (node.m_invalid || step == nullptr) {
        return Run;
    }
    // A program of several steps runs without the guards its ranges rule out when it can; one of
    // a single step has a routine of its own, cheaper still.
    const Runner several = node.m_range != nullptr ? MathRangeProgram::Run : RunFused;
    if (step[0].code == MathStep::End || step[1].code != MathStep::End) {
        return several;
    }
    const std::uint32_t code = step[0].code;
    if (code == MathStep::Push) {
        return RunPush;
    }
    if (code >= MathStep::UnaryOf && code < MathStep::UnaryOf + MathStep::kUnaryCount) {
        return kUnaryOf[code - MathStep::UnaryOf];
    }
    if (code >= MathStep::BinaryOf && code < MathStep::BinaryOf + 8) {
        return kBinaryOf[code - MathStep::BinaryOf];
    }
    return several;
}

// The operations in the order of their MathStep index: X(leading arguments, index, operation).
#define MATH_EACH_BINARY(X, ...)                      \
    X(__VA_ARGS__ __VA_OPT__(, ) 0, Add)              \
    X(__VA_ARGS__ __VA_OPT__(, ) 1, Subtract)         \
    X(__VA_ARGS__ __VA_OPT__(, ) 2, Multiply)         \
    X(__VA_ARGS__ __VA_OPT__(, ) 3, Divide)           \
    X(__VA_ARGS__ __VA_OPT__(, ) 4, Outlined<Power>)  \
    X(__VA_ARGS__ __VA_OPT__(, ) 5, Outlined<Root>)   \
    X(__VA_ARGS__ __VA_OPT__(, ) 6, Outlined<PowerOfTen>) \
    X(__VA_ARGS__ __VA_OPT__(, ) 7, Outlined<Atan2>)
#define MATH_EACH_UNARY(X, ...)                       \
    X(__VA_ARGS__ __VA_OPT__(, ) 0, Abs)              \
    X(__VA_ARGS__ __VA_OPT__(, ) 1, Negate)           \
    X(__VA_ARGS__ __VA_OPT__(, ) 2, Outlined<Asin>)   \
    X(__VA_ARGS__ __VA_OPT__(, ) 3, Outlined<Acos>)   \
    X(__VA_ARGS__ __VA_OPT__(, ) 4, Outlined<Atan>)   \
    X(__VA_ARGS__ __VA_OPT__(, ) 5, Outlined<Ln>)     \
    X(__VA_ARGS__ __VA_OPT__(, ) 6, Outlined<Exp>)    \
    X(__VA_ARGS__ __VA_OPT__(, ) 7, Outlined<Sin>)    \
    X(__VA_ARGS__ __VA_OPT__(, ) 8, Outlined<Tan>)    \
    X(__VA_ARGS__ __VA_OPT__(, ) 9, Outlined<Cos>)    \
    X(__VA_ARGS__ __VA_OPT__(, ) 10, Outlined<Sqrt>)  \
    X(__VA_ARGS__ __VA_OPT__(, ) 11, Square)

// The top value stays in `top` (a register); `below` points at the slot under it. The values
// reach the stack slots as the instruction list would leave them only at the end.
// Each step ends with a jump of its own to the next one (labels as values, which GCC and Clang
// both have): no bounds test, and every jump is predicted from the step it leaves.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
double MathEvaluator::RunSteps(const MathStep* step, double* base, MathFunction** function, const std::int32_t* count) {
    using namespace MathArithmetic;
    // In the order of MathStep's codes.
#define MATH_LABEL(kind, index, operation) &&kind##_##index,
#define MATH_LABEL_ROW(kind, i, f) MATH_EACH_BINARY(MATH_PAIR_LABEL, kind, i)
#define MATH_PAIR_LABEL(kind, i, j, g) &&kind##_##i##_##j,
    static const void* const kJump[] = {
        &&End, &&Push, &&Call, &&Error,
        MATH_EACH_BINARY(MATH_LABEL, Binary)
        MATH_EACH_BINARY(MATH_LABEL, BinaryWith)
        MATH_EACH_UNARY(MATH_LABEL, Unary)
        MATH_EACH_UNARY(MATH_LABEL, UnaryOf)
        MATH_EACH_BINARY(MATH_LABEL, BinaryOf)
        MATH_LABEL_ROW(BinaryOfWith, 0, Add) MATH_LABEL_ROW(BinaryOfWith, 1, Subtract)
        MATH_LABEL_ROW(BinaryOfWith, 2, Multiply) MATH_LABEL_ROW(BinaryOfWith, 3, Divide)
        MATH_LABEL_ROW(BinaryOfWith, 4, Power) MATH_LABEL_ROW(BinaryOfWith, 5, Root)
        MATH_LABEL_ROW(BinaryOfWith, 6, PowerOfTen) MATH_LABEL_ROW(BinaryOfWith, 7, Atan2)
        MATH_LABEL_ROW(BinaryWithOf, 0, Add) MATH_LABEL_ROW(BinaryWithOf, 1, Subtract)
        MATH_LABEL_ROW(BinaryWithOf, 2, Multiply) MATH_LABEL_ROW(BinaryWithOf, 3, Divide)
        MATH_LABEL_ROW(BinaryWithOf, 4, Power) MATH_LABEL_ROW(BinaryWithOf, 5, Root)
        MATH_LABEL_ROW(BinaryWithOf, 6, PowerOfTen) MATH_LABEL_ROW(BinaryWithOf, 7, Atan2)
        MATH_EACH_UNARY(MATH_LABEL_ROW, BinaryWithUnaryOf)
    };
#undef MATH_PAIR_LABEL
#undef MATH_LABEL_ROW
#undef MATH_LABEL
    static_assert(sizeof kJump / sizeof kJump[0] == MathStep::BinaryWithUnaryOf + 8 * MathStep::kUnaryCount);

#define MATH_NEXT() goto* kJump[(++step)->code]
    double* below = base - 2;  // never read there: the first push stores into base - 1
    double top = 0.0;
    goto* kJump[step->code];
End:
    *++below = top;
    return std::isfinite(top) ? top : E;
Push:
    *++below = top;
    top = *step->operand;
    MATH_NEXT();
Call: {
    double* stackTop = below + 1;
    *stackTop = top;
    if (!CallFunction(*function++, *count++, stackTop, base)) {
        return E;
    }
    top = *stackTop;
    below = stackTop - 1;
    MATH_NEXT();
}
Error:
    top = E;
    MATH_NEXT();
#define MATH_BINARY_STEP(index, operation)                   \
    Binary_##index:                                          \
    top = operation(*below--, top);                          \
    MATH_NEXT();                                             \
    BinaryWith_##index:                                      \
    top = operation(top, *step->operand);                    \
    MATH_NEXT();                                             \
    BinaryOf_##index:                                        \
    *++below = top;                                          \
    top = operation(*step->operand, *step->second);          \
    MATH_NEXT();
    MATH_EACH_BINARY(MATH_BINARY_STEP)
#undef MATH_BINARY_STEP
#define MATH_PAIR_STEP(i, f, j, g)                           \
    BinaryOfWith_##i##_##j:                                  \
    *++below = top;                                          \
    top = g(f(*step->operand, *step->second), *step->third); \
    MATH_NEXT();                                             \
    BinaryWithOf_##i##_##j:                                  \
    top = g(top, f(*step->operand, *step->second));          \
    MATH_NEXT();
#define MATH_PAIR_ROW(i, f) MATH_EACH_BINARY(MATH_PAIR_STEP, i, f)
    // Spelled out: a macro cannot expand inside its own expansion.
    MATH_PAIR_ROW(0, Add)
    MATH_PAIR_ROW(1, Subtract)
    MATH_PAIR_ROW(2, Multiply)
    MATH_PAIR_ROW(3, Divide)
    MATH_PAIR_ROW(4, Outlined<Power>)
    MATH_PAIR_ROW(5, Outlined<Root>)
    MATH_PAIR_ROW(6, Outlined<PowerOfTen>)
    MATH_PAIR_ROW(7, Outlined<Atan2>)
#undef MATH_PAIR_ROW
#undef MATH_PAIR_STEP
#define MATH_UNARY_THEN(i, f, j, g)                          \
    BinaryWithUnaryOf_##i##_##j:                             \
    top = g(top, f(*step->operand));                         \
    MATH_NEXT();
#define MATH_UNARY_STEP(index, operation)                    \
    Unary_##index:                                           \
    top = operation(top);                                    \
    MATH_NEXT();                                             \
    UnaryOf_##index:                                         \
    *++below = top;                                          \
    top = operation(*step->operand);                         \
    MATH_NEXT();                                             \
    MATH_EACH_BINARY(MATH_UNARY_THEN, index, operation)
    MATH_EACH_UNARY(MATH_UNARY_STEP)
#undef MATH_UNARY_STEP
#undef MATH_UNARY_THEN
#undef MATH_NEXT
}
#pragma GCC diagnostic pop
#undef MATH_EACH_UNARY
#undef MATH_EACH_BINARY
