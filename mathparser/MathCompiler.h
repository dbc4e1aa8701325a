#pragma once

#include <cstdint>
#include <vector>

#include "mathparser/MathInstruction.h"
#include "mathparser/MathOperator.h"

class MathExpression;
class MathFunction;
struct MathStep;

// Turns a tree into the flat program of its root. Constant sub-trees (no variable, no call, no
// list) are worked out here with the very instructions the program would run, so their values
// are the same bit for bit.
class MathCompiler {
public:
    // The node's program from its tree; children are left as they are.
    static void Compile(MathExpression& node);
    // The node's program as the concatenation of its children's programs (compiling those that
    // have none), with a capacity that is the sum of theirs.
    static void CompileFromChildren(MathExpression& node);
    static void BuildBinaryCode(MathExpression& node, const MathExpression* left, const MathExpression* right,
                                MathInstruction routine);
    static void BuildUnaryCode(MathExpression& node, const MathExpression* child, MathInstruction routine);
    static void BuildCallCode(MathExpression& node, const MathExpression* argument, MathFunction* function);

private:
    struct Program {
        std::vector<MathInstruction> code;
        // Per push: an outside cell, or null when constantIndex names one of `constants`.
        std::vector<double*> pointers;
        std::vector<std::int32_t> constantIndex;
        std::vector<double> constants;
        std::vector<MathFunction*> functions;
        std::vector<std::int32_t> counts;
        void Clear();
    };

    static bool FoldTree(MathExpression* node);
    static double Folded(const MathExpression* node);
    static bool IsConstantTwo(const MathExpression* node);
    static void Emit(Program& p, const MathExpression* node);
    static double Fold(MathOperator op, double a, double b);
    static void PushConstant(Program& p, double value);
    // A push of an outside cell, read at every run.
    static void PushCell(Program& p, double* cell);
    // A call with the argument count the function has now, checked again at every run.
    static void PushCall(Program& p, MathFunction* function);
    static void AppendForm(Program& p, const MathExpression* child);
    // Allocates the node's block from `p`; capacity 0 asks for the program's deepest moment.
    // `fuse` adds the fused program the evaluator then runs instead of the instruction list.
    static void Install(MathExpression& node, const Program& p, std::int32_t capacity, bool fuse);
    static void InstallConstant(MathExpression& node, double value);
};
