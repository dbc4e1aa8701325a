#pragma once

#include <cstdint>

class MathExpression;
class MathFunction;
struct MathStep;

// Runs a compiled program on its value stack: the fused steps when the program has them, else
// the instruction list. Allocates nothing and walks no tree; only calls of expression functions
// enter another program.
class MathEvaluator {
public:
    static double Evaluate(MathExpression& node);
    // The routine a compiled node runs: one of its own for a fused program of a single step
    // (no loop, no dispatch), else the general one.
    static double (*RunnerFor(const MathExpression& node))(MathExpression&);
    // The fused program with every guard (the node must have one).
    static double RunGuarded(MathExpression& node);

private:
    static double Run(MathExpression& node);
    static double RunFused(MathExpression& node);
    static double RunPush(MathExpression& node);
    template <double (*Operation)(double)>
    static double RunUnaryOf(MathExpression& node);
    template <double (*Operation)(double, double)>
    static double RunBinaryOf(MathExpression& node);
    static double RunInstructions(MathExpression& node);
    static double RunSteps(const MathStep* step, double* base, MathFunction** function, const std::int32_t* count);
    // Carries out a call step; false when the function changed its argument count since the
    // program was compiled, which makes the whole value an error.
    static bool CallFunction(MathFunction* f, std::int32_t compiledCount, double*& top, double* base);
};
