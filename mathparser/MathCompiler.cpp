/*
 * Turns an expression tree into a flat stack program and lays it out in one heap block owned by
 * the node. The whole-tree route marks and folds fixed subtrees, emits a postfix program into a
 * scratch buffer and installs it with fused steps and, where the program fits, a chain or range
 * form. The other route joins programs the children already have and installs the result without
 * fusing. Folding has to run before emitting, since the second pass reads the marks and values the
 * first one leaves on the nodes. Releasing a node's code frees the block and clears the pointers
 * into it.
 */
#include "mathparser/MathCompiler.h"


#include "mathparser/MathArithmetic.h"
#include "mathparser/MathChain.h"
#include "mathparser/MathEvaluator.h"
#include "mathparser/MathExpression.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathStep.h"
#include "mathparser/MathVariable.h"

#include <new>

namespace {

using MathArithmetic::E;

// atan of a list of two or more values is the two-argument arc tangent of its last two.
bool IsAtan2(const MathExpression& node) {
    return node.op == MathOperator::Atan && node.right != nullptr && node.right->op == MathOperator::List &&
           node.right->right != nullptr && MathExpression::CountValues(node.right->right) >= 1;
}

// Operands a routine takes from the stack.
int Operands(MathInstruction routine) {
    // InstrNoOp takes nothing, and Install reads that zero as leaving nothing either. Pushes and
    // calls never reach this function, because Install handles them first.
    if (routine == InstrNoOp) {
        return 0;
    }
    if (routine == InstrAdd || routine == InstrSubtract || routine == InstrMultiply || routine == InstrDivide ||
        routine == InstrPower || routine == InstrRoot || routine == InstrPowerOfTen || routine == InstrAtan2) {
        return 2;
    }
    // Whatever is not named above counts as a one-operand routine, so a new two-operand
    // instruction has to be added to the list or Install's depth count goes wrong.
    return 1;
}

// Rounds up to whole 8-byte words: three 4-byte counts are 12 bytes, (12 + 7) / 8 = 2 words, and
// no bytes take no words.
std::size_t Words(std::size_t bytes) {
    return (bytes + 7) / 8;
}

}  // namespace

// Clearing a vector keeps its capacity, which is what lets Compile reuse one scratch program
// without allocating each time.
void MathCompiler::Program::Clear() {
    code.clear();
    pointers.clear();
    constantIndex.clear();
    constants.clear();
    functions.clear();
    counts.clear();
}

void MathCompiler::PushConstant(Program& p, double value) {
    p.code.push_back(InstrPush);
    // Null holds the place until Install knows where the constants will lie. An index is kept
    // instead of an address because the constants vector can move as it grows.
    p.pointers.push_back(nullptr);
    p.constantIndex.push_back(static_cast<std::int32_t>(p.constants.size()));
    p.constants.push_back(value);
}

void MathCompiler::PushCell(Program& p, double* cell) {
    p.code.push_back(InstrPush);
    p.pointers.push_back(cell);
    // -1 marks an outside cell. The program keeps its address, not its value, so the cell has to
    // outlive the program.
    p.constantIndex.push_back(-1);
}

void MathCompiler::PushCall(Program& p, MathFunction* function) {
    p.code.push_back(InstrCall);
    p.functions.push_back(function);
    // The argument count is fixed here, in step with functions. A null function counts as taking
    // no arguments.
    p.counts.push_back(function != nullptr ? function->argumentCount : 0);
}

// The value a node's routine gives for constant operands (b unused by one-operand nodes).
double MathCompiler::Fold(MathOperator op, double a, double b) {
    const MathOperatorInfo& info = MathOperatorInfo::Of(op);
    switch (info.kind) {
        case MathOperatorKind::Infix: return info.binary(a, b);
        case MathOperatorKind::Prefix: return info.unary(a);
        case MathOperatorKind::Leaf:
        case MathOperatorKind::List:
        case MathOperatorKind::Call: return E;
    }
    return E;
}

// First pass: marks every node whose value is fixed (no variable, no call, no list below it)
// and works that value out.
bool MathCompiler::FoldTree(MathExpression* node) {
    if (node == nullptr) {
        // A missing operand counts as fixed, and Folded gives E for it.
        return true;
    }
    // A node may carry a mark from an earlier compilation. The infix and prefix cases return this
    // field unchanged when they cannot fold, so it has to start false.
    node->m_constant = false;
    switch (MathOperatorInfo::Of(node->op).kind) {
        case MathOperatorKind::Leaf:
            if (node->op == MathOperator::Variable) {
                node->m_folded = E;
                // A variable with no cell can never change, so it is fixed at E.
                node->m_constant = node->variableValue == nullptr;
                return node->m_constant;
            }
            node->m_folded = node->op == MathOperator::Number ? node->value : E;
            node->m_constant = true;
            return true;
        case MathOperatorKind::List:
        case MathOperatorKind::Call:
            // The results are ignored, but the calls are needed: Emit reads the marks on the nodes
            // below even though a list or call is never fixed itself.
            FoldTree(node->left);
            FoldTree(node->right);
            return false;
        case MathOperatorKind::Infix: {
            // Both sides are visited before the test, not inside one &&. In x^2 the left side is
            // not fixed, yet the right must still be marked as 2 for IsConstantTwo.
            const bool a = FoldTree(node->left);
            const bool b = FoldTree(node->right);
            if (a && b) {
                node->m_folded = Fold(node->op, Folded(node->left), Folded(node->right));
                node->m_constant = true;
            }
            return node->m_constant;
        }
        case MathOperatorKind::Prefix:
            // FoldTree comes first in the condition so that the operand is marked whatever IsAtan2
            // says.
            if (FoldTree(node->right) && !IsAtan2(*node)) {
                node->m_folded = Fold(node->op, Folded(node->right), 0.0);
                node->m_constant = true;
            }
            return node->m_constant;
    }
    return false;
}

// A right operand whose folded value is 2: the power is then a square (the same value, fewer
// guards and no general power routine).
bool MathCompiler::IsConstantTwo(const MathExpression* node) {
    // The mark is tested before the value, since m_folded may be left over on a node that is not
    // fixed. The test is on the value, so x^(1+1) qualifies as well as x^2.
    return node != nullptr && node->m_constant && node->m_folded == 2.0;
}

double MathCompiler::Folded(const MathExpression* node) {
    return node != nullptr ? node->m_folded : E;
}

// Second pass: the program, with one push for every fixed value.
void MathCompiler::Emit(Program& p, const MathExpression* node) {
    if (node == nullptr) {
        // The push keeps the operator above supplied with its operand.
        PushConstant(p, E);
        return;
    }
    if (node->m_constant) {
        // A fixed subtree becomes one push whatever its size: 2*3+x emits a push of 6, a push of x
        // and the add, three instructions instead of five.
        PushConstant(p, node->m_folded);
        return;
    }
    const MathOperatorInfo& info = MathOperatorInfo::Of(node->op);
    switch (info.kind) {
        case MathOperatorKind::Leaf:
            // Only a variable with a cell is left: the other leaves are fixed values.
            PushCell(p, node->variableValue);
            return;
        case MathOperatorKind::List:
            // A missing side leaves no value, as CountValues says.
            if (node->left != nullptr) {
                Emit(p, node->left);
            }
            if (node->right != nullptr) {
                Emit(p, node->right);
            }
            return;
        case MathOperatorKind::Call:
            // The arguments go first, so the call finds them on top of the stack. With no argument
            // expression, the null case still pushes one E below the call's result.
            Emit(p, node->right);
            PushCall(p, node->function);
            return;
        case MathOperatorKind::Infix:
            // The left operand is pushed first and so lies below the right, the order that
            // subtraction, division and powers depend on.
            Emit(p, node->left);
            if (node->op == MathOperator::Power && IsConstantTwo(node->right)) {
                // The exponent is never pushed here: x^2 is a push of x and InstrSquare.
                p.code.push_back(InstrSquare);
                return;
            }
            Emit(p, node->right);
            p.code.push_back(info.routine);
            return;
        case MathOperatorKind::Prefix:
            Emit(p, node->right);
            p.code.push_back(IsAtan2(*node) ? InstrAtan2 : info.routine);
            return;
    }
}

void MathCompiler::Install(MathExpression& node, const Program& p, std::int32_t capacity, bool fuse) {
    // The old block goes before the new one is built, so the program must not point into it.
    // AppendForm copies constants by value for that reason.
    node.ReleaseCode();
    // Walk the program once: its deepest moment, and whether any instruction would read below
    // the bottom of the stack.
    std::int32_t depth = 0;
    std::int32_t deepest = 0;
    std::size_t call = 0;
    bool invalid = p.code.empty();
    // For x+y the depth goes 1, 2, then 2 + 1 - 2 = 1, so the deepest moment is 2.
    for (MathInstruction routine : p.code) {
        int needs = 0;
        int leaves = 1;
        if (routine == InstrPush) {
            leaves = 1;
        } else if (routine == InstrCall) {
            // A call of no arguments needs nothing and leaves one value, so it deepens the stack
            // by one.
            needs = p.counts[call++];
            leaves = 1;
        } else {
            needs = Operands(routine);
            leaves = needs == 0 ? 0 : 1;
        }
        if (depth < needs) {
            // The walk stops here, but the program is still laid out in full below; m_invalid
            // carries the verdict, and the chain and range forms are not tried.
            invalid = true;
            break;
        }
        depth += leaves - needs;
        deepest = deepest > depth ? deepest : depth;
    }
    invalid = invalid || depth < 1;  // a program that leaves no value has none to give
    // The caller's capacity is a lower bound: it is raised to the measured depth and to at least
    // one slot.
    if (capacity < deepest) {
        capacity = deepest;
    }
    if (capacity < 1) {
        capacity = 1;
    }
    MathChain chain;
    MathChain::Runner chainRunner = nullptr;
    const bool isChain =
        fuse && !invalid && MathChain::Recognise(p.code, p.pointers, p.constantIndex, p.constants, chain, chainRunner);
    const std::size_t chainWords = isChain ? Words(sizeof(MathChain)) : 0;
    // Programs with calls keep every guard: a rerun from the start would call twice.
    thread_local std::vector<MathRangeProgram::Step> ranged;
    // The scratch vector may hold steps from an earlier program, so its contents count only when
    // hasRange is true.
    const bool hasRange = fuse && !invalid && !isChain && p.functions.empty() &&
                          MathRangeProgram::Build(p.code, p.pointers, p.constantIndex, p.constants, ranged);
    static_assert(sizeof(MathRangeProgram::Step) % 8 == 0, "range steps are whole words");
    const std::size_t rangeWords = hasRange ? ranged.size() * (sizeof(MathRangeProgram::Step) / 8) : 0;
    // One extra entry each for instructions, pushes and calls holds the closing null.
    const std::size_t instructions = p.code.size() + 1;
    const std::size_t pushes = p.pointers.size() + 1;
    const std::size_t calls = p.functions.size() + 1;
    const std::size_t steps = fuse ? (p.code.size() + 1) * (sizeof(MathStep) / 8) : 0;
    // This sum has to match the cursor's advances below, part by part. For x+y, the parts ahead of
    // the steps are 4 instructions, 3 pointers, 1 function, no counts, 2 + 2 stack words and no
    // constants: 12 words.
    const std::size_t words = instructions + pushes + calls + Words(p.counts.size() * sizeof(std::int32_t)) +
                              (static_cast<std::size_t>(capacity) + 2) + p.constants.size() + steps + chainWords + rangeWords;
    // One allocation of 8-byte words holds all the parts, each starting on a word boundary, so a
    // single delete[] releases the whole program.
    std::uint64_t* block = new std::uint64_t[words];
    std::uint64_t* cursor = block;
    auto* code = reinterpret_cast<MathInstruction*>(cursor);
    cursor += instructions;
    auto* pointers = reinterpret_cast<double**>(cursor);
    cursor += pushes;
    auto* functions = reinterpret_cast<MathFunction**>(cursor);
    cursor += calls;
    auto* counts = reinterpret_cast<std::int32_t*>(cursor);
    cursor += Words(p.counts.size() * sizeof(std::int32_t));
    auto* stack = reinterpret_cast<double*>(cursor);
    cursor += static_cast<std::size_t>(capacity) + 2;
    auto* constants = reinterpret_cast<double*>(cursor);
    cursor += p.constants.size();
    auto* fused = fuse ? reinterpret_cast<MathStep*>(cursor) : nullptr;
    cursor += steps;
    MathChain* chained = isChain ? new (cursor) MathChain(chain) : nullptr;
    cursor += chainWords;
    MathRangeProgram::Step* rangeSteps = hasRange ? reinterpret_cast<MathRangeProgram::Step*>(cursor) : nullptr;
    for (std::size_t i = 0; hasRange && i < ranged.size(); ++i) {
        // The steps are copied out because the next compilation on this thread may overwrite the
        // scratch vector.
        new (rangeSteps + i) MathRangeProgram::Step(ranged[i]);
    }

    for (std::size_t i = 0; i < p.code.size(); ++i) {
        code[i] = p.code[i];
    }
    // AppendForm finds the end of a program by this null, not by a length.
    code[p.code.size()] = nullptr;
    for (std::size_t i = 0; i < p.constants.size(); ++i) {
        constants[i] = p.constants[i];
    }
    for (std::size_t i = 0; i < p.pointers.size(); ++i) {
        // The constants now have their final address, so an index becomes a pointer into this
        // block, while an outside cell is kept as it is.
        pointers[i] = p.constantIndex[i] >= 0 ? constants + p.constantIndex[i] : p.pointers[i];
    }
    pointers[p.pointers.size()] = nullptr;
    for (std::size_t i = 0; i < p.functions.size(); ++i) {
        functions[i] = p.functions[i];
        counts[i] = p.counts[i];
    }
    functions[p.functions.size()] = nullptr;
    // Slot 0 lies below the stack: the empty stack's top points at it.
    stack[0] = 0.0;
    for (std::int32_t i = 1; i <= capacity; ++i) {
        stack[i] = 0.0;
    }
    // The second extra word sits just above the usable slots: with capacity 2, those are stack[1]
    // and stack[2], and E goes in stack[3].
    stack[capacity + 1] = E;

    if (fused != nullptr) {
        // Fuse is given the block's own code and pointers, so both have to be filled in first.
        MathStep::Fuse(code, pointers, fused);
    }
    node.m_steps = fused;
    node.m_code = block;
    node.instructions = code;
    node.valuePointers = pointers;
    node.functionStack = functions;
    node.m_callCounts = counts;
    node.m_constants = constants;
    node.m_constantCount = static_cast<std::int32_t>(p.constants.size());
    // The stack starts one word in, so valueStack[-1] is the slot below it.
    node.valueStack = stack + 1;
    node.m_capacity = capacity;
    node.m_invalid = invalid;
    node.m_chain = chained;
    node.m_range = rangeSteps;
    // This comes last: the evaluator picks a routine from the node itself, so the fields above
    // must be set. A chain brings its own routine, which reads m_chain.
    node.m_run = chained != nullptr ? chainRunner : MathEvaluator::RunnerFor(node);
}

void MathCompiler::Compile(MathExpression& node) {
    // A tree without live variables, calls or lists ends here: 3+4*2 is stored as the single
    // constant 11.
    if (FoldTree(&node)) {
        InstallConstant(node, node.m_folded);
        return;
    }
    // One scratch program per thread, so a compilation allocates only the node's block (nothing
    // here compiles another node meanwhile).
    thread_local Program p;
    p.Clear();
    Emit(p, &node);
    // A list with neither side emits nothing, and E then stands in as its value.
    if (p.code.empty()) {
        PushConstant(p, E);
    }
    // Capacity 0 leaves the stack size to Install's own walk.
    Install(node, p, 0, true);
}

// The program of a tree whose value is fixed: one push, laid out as Install would.
void MathCompiler::InstallConstant(MathExpression& node, double value) {
    // Releasing an old block also nulls m_chain and m_range, which nothing below sets.
    node.ReleaseCode();
    // The terms are code, pointers, functions, stack (one slot plus two), the constant and two
    // steps. The offsets below follow from them: 0, 2, 4, 5, 8 and 9.
    constexpr std::size_t kWords = 2 + 2 + 1 + 3 + 1 + 2 * (sizeof(MathStep) / 8);
    static_assert(sizeof(MathStep) % 8 == 0, "steps are whole words");
    std::uint64_t* block = new std::uint64_t[kWords];
    auto* code = reinterpret_cast<MathInstruction*>(block);
    auto* pointers = reinterpret_cast<double**>(block + 2);
    auto* functions = reinterpret_cast<MathFunction**>(block + 4);
    auto* stack = reinterpret_cast<double*>(block + 5);
    auto* constant = reinterpret_cast<double*>(block + 8);
    auto* steps = reinterpret_cast<MathStep*>(block + 9);
    code[0] = InstrPush;
    code[1] = nullptr;
    *constant = value;
    pointers[0] = constant;
    pointers[1] = nullptr;
    functions[0] = nullptr;
    stack[0] = 0.0;
    stack[1] = 0.0;
    stack[2] = E;
    steps[0] = MathStep{MathStep::Push, constant, nullptr, nullptr};
    steps[1] = MathStep{MathStep::End, nullptr, nullptr, nullptr};
    node.m_code = block;
    node.instructions = code;
    node.valuePointers = pointers;
    node.functionStack = functions;
    node.m_callCounts = nullptr;
    node.m_constants = constant;
    node.m_constantCount = 1;
    node.valueStack = stack + 1;
    node.m_capacity = 1;
    node.m_steps = steps;
    node.m_invalid = false;
    node.m_run = MathEvaluator::RunnerFor(node);
}

// Copies a child's program; constants it owns are copied into the new program, so that no
// program points into another node's block.
void MathCompiler::AppendForm(Program& p, const MathExpression* child) {
    // Unlike Emit, no E is pushed for a missing child. An operator that needs the operand then
    // falls short in Install's walk, and the program is marked invalid.
    if (child == nullptr) {
        return;
    }
    std::size_t call = 0;
    std::size_t push = 0;
    // The addresses are compared as integers because ordering pointers to unrelated objects is
    // unspecified in C++. A cell inside the child's constant range is the child's own; the others
    // are outside cells.
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(child->m_constants);
    const std::uintptr_t end = first + sizeof(double) * static_cast<std::uintptr_t>(child->m_constantCount);
    for (const MathInstruction* ip = child->instructions; *ip != nullptr; ++ip) {
        if (*ip == InstrPush) {
            double* cell = child->valuePointers[push++];
            const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(cell);
            if (address >= first && address < end) {
                PushConstant(p, *cell);
            } else {
                PushCell(p, cell);
            }
            continue;
        }
        p.code.push_back(*ip);
        if (*ip == InstrCall) {
            p.functions.push_back(child->functionStack[call]);
            // The count comes from the child's program, not from the function again, so it stays
            // as it was when the call was compiled.
            p.counts.push_back(child->m_callCounts[call]);
            ++call;
        }
    }
}

void MathCompiler::BuildBinaryCode(MathExpression& node, const MathExpression* left, const MathExpression* right,
                                   MathInstruction routine) {
    Program p;
    AppendForm(p, left);
    AppendForm(p, right);
    p.code.push_back(routine);
    // The right side runs with the left's values still on the stack, so the capacities add: two
    // leaves of 1 give 2.
    const std::int32_t capacity = (left != nullptr ? left->m_capacity : 0) + (right != nullptr ? right->m_capacity : 0);
    Install(node, p, capacity, false);
}

void MathCompiler::BuildUnaryCode(MathExpression& node, const MathExpression* child, MathInstruction routine) {
    Program p;
    AppendForm(p, child);
    p.code.push_back(routine);
    Install(node, p, child != nullptr ? child->m_capacity : 0, false);
}

void MathCompiler::BuildCallCode(MathExpression& node, const MathExpression* argument, MathFunction* function) {
    Program p;
    AppendForm(p, argument);
    PushCall(p, function);
    // Read back after PushCall, which has already turned a null function into a count of zero.
    const std::int32_t count = p.counts.back();
    // A call of no argument leaves its value one slot above the argument's.
    Install(node, p, (argument != nullptr ? argument->m_capacity : 0) + (count == 0 ? 1 : 0), false);
}

void MathCompiler::CompileFromChildren(MathExpression& node) {
    // Children without code are built first, because AppendForm walks their instructions. A child
    // that has code is reused as it stands, so a change below it is not picked up here.
    for (MathExpression* child : {node.left, node.right}) {
        if (child != nullptr && child->m_code == nullptr) {
            CompileFromChildren(*child);
        }
    }
    Program p;
    const MathOperatorInfo& info = MathOperatorInfo::Of(node.op);
    switch (info.kind) {
        case MathOperatorKind::Leaf:
            if (node.op == MathOperator::Variable && node.variableValue != nullptr) {
                PushCell(p, node.variableValue);
            } else {
                PushConstant(p, node.op == MathOperator::Number ? node.value : E);
            }
            Install(node, p, 1, false);
            return;
        case MathOperatorKind::List:
        case MathOperatorKind::Infix:
            BuildBinaryCode(node, node.left, node.right, info.routine);
            return;
        case MathOperatorKind::Call:
            BuildCallCode(node, node.right, node.function);
            return;
        case MathOperatorKind::Prefix:
            BuildUnaryCode(node, node.right, IsAtan2(node) ? InstrAtan2 : info.routine);
            return;
    }
}

void MathExpression::Compile() {
    MathCompiler::Compile(*this);
}

void MathExpression::CompileFromChildren() {
    MathCompiler::CompileFromChildren(*this);
}

void MathExpression::ReleaseCode() {
    if (m_code == nullptr) {
        return;
    }
    // The block must be deleted as the array type it was allocated as, and before ForgetCode drops
    // the pointer to it.
    delete[] static_cast<std::uint64_t*>(m_code);
    ForgetCode();
}

// Frees nothing: the block must already be deleted or held elsewhere, or it leaks. The other
// pointers go too because they lead into that block. The folding marks stay.
void MathExpression::ForgetCode() {
    m_code = nullptr;
    instructions = nullptr;
    valuePointers = nullptr;
    valueStack = nullptr;
    functionStack = nullptr;
    m_callCounts = nullptr;
    m_constants = nullptr;
    m_constantCount = 0;
    m_steps = nullptr;
    m_chain = nullptr;
    m_range = nullptr;
    m_run = nullptr;
    m_capacity = 0;
    m_invalid = false;
}
