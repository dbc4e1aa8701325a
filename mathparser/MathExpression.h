#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "mathparser/MathInstruction.h"
#include "mathparser/MathOperator.h"
#include "mathparser/MathRangeProgram.h"

class MathChain;
class MathVariable;
class MathFunction;
struct MathStep;

// One node of an expression tree; the root node is the expression. A text is parsed into a tree,
// the tree is compiled into a flat program and the program runs on a preallocated value stack.
// Nothing here throws, logs or reports: every failure evaluates to kErrorValue.
class MathExpression {
public:
    // Stands for every failure: the largest finite double.
    static constexpr double kErrorValue = std::numeric_limits<double>::max();
    // Longest text the parser reads; a longer one is an error.
    static constexpr int kMaxTextLength = 511;
    // Deepest tree the parser builds; a deeper text is an error.
    static constexpr int kMaxDepth = 256;

    // How the text constructor works. Fast reads the common texts in one pass and compiles the
    // root alone, with constant parts folded; Stepwise always runs the rewriting steps and compiles
    // every node from its children. Both give the same tree and the same values.
    enum class Parsing { Fast, Stepwise };

    // Parses `text` (NUL-terminated, never changed) with the given variables and user functions
    // (counts may be 0 and arrays null), then compiles. A text that does not parse gives an error
    // node.
    MathExpression(const char* text, int variableCount, MathVariable* const* variables, int functionCount,
                   MathFunction* const* functions);
    MathExpression(const char* text, int variableCount, MathVariable* const* variables, int functionCount,
                   MathFunction* const* functions, Parsing parsing);
    // An Error node.
    MathExpression();
    // A Number node; a negative x gives Negate over its magnitude; the error value, NaN and the
    // infinities give an Error node.
    explicit MathExpression(double x);
    // A Variable node reading the variable's cell at each evaluation.
    explicit MathExpression(const MathVariable& variable);
    // Deep copy, compiled.
    MathExpression(const MathExpression& other);
    MathExpression& operator=(const MathExpression& other);
    // Takes over the other's tree and program; the other is left an empty Error node.
    MathExpression(MathExpression&& other) noexcept;
    MathExpression& operator=(MathExpression&& other) noexcept;
    ~MathExpression();

    // Nodes come and go by the dozen for every parsed text: they are recycled per thread.
    static void* operator new(std::size_t size);
    static void operator delete(void* node, std::size_t size) noexcept;

    // Frees both children, the constant cells and the compiled form; leaves an empty node.
    void Destroy();
    // Builds this node's program from its tree (children need not be compiled).
    void Compile();
    // Builds this node's program from its children's programs, compiling them first when they
    // have none: the plain rule, with no folding.
    void CompileFromChildren();
    // The value of the expression; compiles first when the node has no program yet.
    double Evaluate() { return m_run != nullptr ? m_run(*this) : CompileAndEvaluate(); }

    bool IsNumber(double x) const;
    bool operator==(const MathExpression& other) const;
    bool operator!=(const MathExpression& other) const;

    static bool IsUnary(MathOperator op);
    // Number of values the node leaves for a function call (a null node counts none).
    static std::int32_t CountValues(const MathExpression* node);

    // Tree algebra (results are new, compiled trees).
    static MathExpression Component(const MathExpression& e, int k);
    static MathExpression Substitute(const MathExpression& e, const MathVariable& x, const MathExpression& r);
    static MathExpression Derivative(const MathExpression& e, const MathVariable& x);
    static bool ContainsVariable(const MathExpression& e, const MathVariable& x);
    static bool CallsFunction(const MathExpression& e, const MathFunction& f);
    static bool UsesFunction(const MathExpression& e, const MathFunction& f);
    static bool ContainsError(const MathExpression& e);
    // The tree in the text syntax, numbers written in a form the parser reads.
    static std::string ToText(const MathExpression& e);

    // Compiled form: all four arrays live in one owned block. Sub-nodes of a parsed tree are
    // compiled on their first Evaluate.
    MathInstruction* instructions = nullptr;
    double** valuePointers = nullptr;
    double* valueStack = nullptr;
    MathFunction** functionStack = nullptr;
    // Set on a node while a walk descends through it; guards walks through recursive functions.
    mutable bool visiting = false;
    MathOperator op = MathOperator::Error;
    MathExpression* left = nullptr;
    MathExpression* right = nullptr;
    double value = kErrorValue;
    const MathVariable* variable = nullptr;
    double* variableValue = nullptr;
    MathFunction* function = nullptr;

private:
    friend class MathChain;
    friend class MathParser;
    friend class MathFastReader;
    friend class MathCompiler;
    friend class MathEvaluator;
    friend class MathFunction;
    friend class MathRangeProgram;
    friend class MathTree;

    // A bare Error node with no program, filled in by the parser and the tree builders.
    struct Bare {};
    explicit MathExpression(Bare);

    double CompileAndEvaluate();
    void CopyFrom(const MathExpression& other);
    // Copies this node's own fields (not children, not the program) from `other`.
    void CopyNodeFields(const MathExpression& other);
    // A new bare deep copy of `other`, with no program anywhere.
    static MathExpression* CopyTree(const MathExpression& other);
    void ReleaseCode();
    // Drops the compiled form without freeing it (it has moved to another node).
    void ForgetCode();
    void BecomeError();
    void TakeFrom(MathExpression& other);

    // Capacity of the value stack, recorded at compilation.
    std::int32_t m_capacity = 0;
    // The single block holding the compiled arrays, the argument counts the calls were compiled
    // for, and the constant cells.
    void* m_code = nullptr;
    std::int32_t* m_callCounts = nullptr;
    double* m_constants = nullptr;
    // The fused program of Compile, run instead of `instructions` when present.
    const MathStep* m_steps = nullptr;
    // The program as one cell and its chain of operations, when it is one (m_run then runs it).
    const MathChain* m_chain = nullptr;
    // The program with the guards its values' ranges rule out left out, when it has one.
    const MathRangeProgram::Step* m_range = nullptr;
    // Runs the program: the evaluator's general loop, or a routine of its own for a program of
    // one step. Null while the node has no program.
    double (*m_run)(MathExpression& node) = nullptr;
    std::int32_t m_constantCount = 0;
    // The program cannot run (a call takes more values than the stack holds): it gives the error
    // value.
    bool m_invalid = false;
    // Scratch of the compiler: whether this sub-tree has a fixed value, and that value.
    bool m_constant = false;
    double m_folded = 0.0;
    // Keeps alive a function this library made (Component) for as long as a node calls it.
    std::shared_ptr<MathFunction> m_ownedFunction;
};

// Operand-simplifying tree arithmetic.
MathExpression operator+(const MathExpression& a);
MathExpression operator+(const MathExpression& a, const MathExpression& b);
MathExpression operator-(const MathExpression& a, const MathExpression& b);
MathExpression operator-(const MathExpression& a);
MathExpression operator*(const MathExpression& a, const MathExpression& b);
MathExpression operator/(const MathExpression& a, const MathExpression& b);
MathExpression pow(const MathExpression& a, const MathExpression& b);
MathExpression MakeList(const MathExpression& a, const MathExpression& b);
MathExpression sqrt(const MathExpression& a);
MathExpression abs(const MathExpression& a);
MathExpression sin(const MathExpression& a);
MathExpression cos(const MathExpression& a);
MathExpression tan(const MathExpression& a);
MathExpression ln(const MathExpression& a);
MathExpression exp(const MathExpression& a);
MathExpression acos(const MathExpression& a);
MathExpression asin(const MathExpression& a);
MathExpression atan(const MathExpression& a);

using MathTreeOperation = MathExpression (*)(const MathExpression&, const MathExpression&);
// Right fold: list[0] op (list[1] op (... op list[n-1])).
MathExpression CombineExpressions(int n, const MathExpression* const* list, MathTreeOperation op);

// "pi" for pi itself, else 16 significant digits in a form the parser reads ("1E20").
std::string NumberToText(double x);
