/*
 * Builds, copies, moves, compares and frees the nodes of an expression tree. A text goes first to
 * the one-pass reader when no names are given, then to the step parser if that reader declines,
 * and the finished tree is compiled at its root. Each node owns its two children and its compiled
 * block, while variables are only pointed to. Copying duplicates the tree and compiles the new
 * root afresh, whereas moving hands over tree and program together. Since CopyFrom and TakeFrom
 * overwrite pointers without freeing them, a node that already holds a tree must go through
 * Destroy first.
 */
#include "mathparser/MathExpression.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "mathparser/MathFastReader.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathNodePool.h"
#include "mathparser/MathParser.h"
#include "mathparser/MathVariable.h"

// The pool holds blocks of exactly one node's size, so another size goes straight to the global
// allocator, as does a request the pool cannot meet.
void* MathExpression::operator new(std::size_t size) {
    if (size == sizeof(MathExpression)) {
        if (void* node = MathNodePool::Take()) {
            return node;
        }
    }
    return ::operator new(size);
}

void MathExpression::operator delete(void* node, std::size_t size) noexcept {
    if (node == nullptr) {
        return;
    }
    // Keep returning false means the pool did not take the block, which must then be freed here.
    if (size == sizeof(MathExpression) && MathNodePool::Keep(node)) {
        return;
    }
    ::operator delete(node);
}

// Leaves the node uncompiled, so a builder can fill it in and compile once at the root.
MathExpression::MathExpression(Bare) {}

MathExpression::MathExpression(const char* text, int variableCount, MathVariable* const* variables,
                               int functionCount, MathFunction* const* functions)
    : MathExpression(text, variableCount, variables, functionCount, functions, Parsing::Fast) {}

MathExpression::MathExpression(const char* text, int variableCount, MathVariable* const* variables,
                               int functionCount, MathFunction* const* functions, Parsing parsing) {
    // A text longer than the limit is refused without reading it all.
    std::size_t length = 0;
    // The count stops at 512, one past the limit, which is enough to tell that a text is too long.
    // A null or overlong text skips the parsing below and keeps the Error operator the node starts
    // with.
    while (text != nullptr && length <= static_cast<std::size_t>(kMaxTextLength) && text[length] != '\0') {
        ++length;
    }
    if (text != nullptr && length <= static_cast<std::size_t>(kMaxTextLength)) {
        // A positive count with a null array still counts as no names.
        const bool noNames = (variableCount <= 0 || variables == nullptr) && (functionCount <= 0 || functions == nullptr);
        bool tooDeep = false;
        bool read = false;
        if (parsing == Parsing::Fast && noNames) {
            read = MathFastReader::Read(*this, text, length, tooDeep);
        }
        if (!read) {
            MathParser parser(variableCount, variables, functionCount, functions);
            tooDeep = !parser.ParseSteps(*this, std::string(text, length));
        }
        // Parsing was cut short and may have left a partial tree, so the children are freed before
        // the node turns into an error.
        if (tooDeep) {
            Destroy();
            BecomeError();
        }
    }
    if (parsing == Parsing::Stepwise) {
        CompileFromChildren();
    } else {
        Compile();
    }
}

MathExpression::MathExpression() {
    Compile();
}

MathExpression::MathExpression(double x) {
    // NaN and the infinities have no node of their own: they are errors.
    if (x == kErrorValue || !std::isfinite(x)) {
        op = MathOperator::Error;
    } else if (x >= 0.0) {
        // Negative zero also lands here, because -0.0 >= 0.0 holds.
        op = MathOperator::Number;
        value = x;
    } else {
        op = MathOperator::Negate;
        // For -3 this gives Negate over a Number 3. The most negative finite double has the error
        // value as its magnitude, so its child becomes an Error node.
        right = new MathExpression(-x);
    }
    Compile();
}

// Keeps the address of v and of its cell without owning either, so v must outlive this node and
// its copies.
MathExpression::MathExpression(const MathVariable& v) : op(MathOperator::Variable), variable(&v), variableValue(v.value) {
    Compile();
}

MathExpression::MathExpression(const MathExpression& other) {
    CopyFrom(other);
}

MathExpression& MathExpression::operator=(const MathExpression& other) {
    if (this != &other) {
        // `other` may live inside this tree: copy it before letting go of anything.
        MathExpression* copy = CopyTree(other);
        Destroy();
        CopyNodeFields(*copy);
        left = copy->left;
        right = copy->right;
        // The children now belong to this node; without these resets, deleting the temporary shell
        // would free them too.
        copy->left = nullptr;
        copy->right = nullptr;
        delete copy;
        Compile();
    }
    return *this;
}

MathExpression::MathExpression(MathExpression&& other) noexcept {
    TakeFrom(other);
}

MathExpression& MathExpression::operator=(MathExpression&& other) noexcept {
    if (this != &other) {
        // The source may sit inside this tree, so its contents are moved out before Destroy
        // deletes it.
        MathExpression taken(std::move(other));
        Destroy();
        TakeFrom(taken);
    }
    return *this;
}

// The program moves with its block: nothing in it points into this node itself.
void MathExpression::TakeFrom(MathExpression& other) {
    CopyNodeFields(other);
    m_ownedFunction = std::move(other.m_ownedFunction);
    left = other.left;
    right = other.right;
    instructions = other.instructions;
    valuePointers = other.valuePointers;
    valueStack = other.valueStack;
    functionStack = other.functionStack;
    m_capacity = other.m_capacity;
    m_code = other.m_code;
    m_callCounts = other.m_callCounts;
    m_constants = other.m_constants;
    m_constantCount = other.m_constantCount;
    m_steps = other.m_steps;
    m_chain = other.m_chain;
    m_range = other.m_range;
    m_run = other.m_run;
    m_invalid = other.m_invalid;
    other.left = nullptr;
    other.right = nullptr;
    // The block has a new owner, so the source drops its pointers without freeing them.
    other.ForgetCode();
    other.BecomeError();
}

MathExpression::~MathExpression() {
    Destroy();
}

void MathExpression::CopyFrom(const MathExpression& other) {
    CopyNodeFields(other);
    left = other.left != nullptr ? CopyTree(*other.left) : nullptr;
    right = other.right != nullptr ? CopyTree(*other.right) : nullptr;
    Compile();
}

void MathExpression::CopyNodeFields(const MathExpression& other) {
    op = other.op;
    value = other.value;
    variable = other.variable;
    variableValue = other.variableValue;
    function = other.function;
    m_ownedFunction = other.m_ownedFunction;
    // The mark belongs to a walk through the source node; copied, it would make a later walk
    // believe it was already inside this one.
    visiting = false;
}

// Only the root of a copy gets compiled, by the caller, which saves building a program for every
// sub-node.
MathExpression* MathExpression::CopyTree(const MathExpression& other) {
    MathExpression* copy = new MathExpression(Bare{});
    copy->CopyNodeFields(other);
    copy->left = other.left != nullptr ? CopyTree(*other.left) : nullptr;
    copy->right = other.right != nullptr ? CopyTree(*other.right) : nullptr;
    return copy;
}

// Leaves the children and the program alone: the caller must have freed them or moved them away
// already.
void MathExpression::BecomeError() {
    op = MathOperator::Error;
    value = kErrorValue;
    variable = nullptr;
    variableValue = nullptr;
    function = nullptr;
    m_ownedFunction.reset();
}

void MathExpression::Destroy() {
    if (left == nullptr && right == nullptr) {
        ReleaseCode();
        return;
    }
    // One node may serve as both children and must then be deleted once. Deleting a child runs its
    // destructor, which frees the levels below in turn.
    if (left == right) {
        delete left;
    } else {
        delete left;
        delete right;
    }
    left = nullptr;
    right = nullptr;
    ReleaseCode();
}

bool MathExpression::IsUnary(MathOperator o) {
    return MathOperatorInfo::Of(o).kind == MathOperatorKind::Prefix;
}

// Lists nest on either side, so List(List(1, 2), 3) counts 3. Any other node, even an Error,
// counts as one value.
std::int32_t MathExpression::CountValues(const MathExpression* node) {
    if (node == nullptr) {
        return 0;
    }
    if (node->op == MathOperator::List) {
        return CountValues(node->left) + CountValues(node->right);
    }
    return 1;
}

// Looks at this node alone: the tree built for -3 is a Negate, so IsNumber(-3) is false for it.
bool MathExpression::IsNumber(double x) const {
    return op == MathOperator::Number && value == x;
}

bool MathExpression::operator==(const MathExpression& other) const {
    if (op != other.op) {
        return false;
    }
    if (op == MathOperator::Variable) {
        if (variable == nullptr || other.variable == nullptr) {
            return variable == other.variable;
        }
        return variable->value == other.variable->value && variable->name == other.variable->name;
    }
    if (op == MathOperator::UserFunction) {
        return function == other.function;
    }
    if (op == MathOperator::Number) {
        return value == other.value;
    }
    // Both trees must have the same shape here, which is what makes it valid to dereference the
    // other's children below.
    if ((left == nullptr) != (other.left == nullptr) || (right == nullptr) != (other.right == nullptr)) {
        return false;
    }
    if (left != nullptr && !(*left == *other.left)) {
        return false;
    }
    return right == nullptr || *right == *other.right;
}

// Not the negation of ==: variables differ by identity here, by cell and name there.
bool MathExpression::operator!=(const MathExpression& other) const {
    if (op != other.op) {
        return true;
    }
    if (op == MathOperator::Variable) {
        return variable != other.variable;
    }
    if (op == MathOperator::UserFunction) {
        return function != other.function;
    }
    if (op == MathOperator::Number) {
        return value != other.value;
    }
    if ((left == nullptr) != (other.left == nullptr) || (right == nullptr) != (other.right == nullptr)) {
        return true;
    }
    // Children are compared with != as well, so the identity rule for variables holds at every
    // depth.
    return (left != nullptr && *left != *other.left) || (right != nullptr && *right != *other.right);
}

MathExpression operator+(const MathExpression& a) {
    return MathExpression(a);
}

MathExpression CombineExpressions(int n, const MathExpression* const* list, MathTreeOperation op) {
    if (n < 1 || list == nullptr) {
        return MathExpression();
    }
    if (n == 1) {
        return MathExpression(*list[0]);
    }
    if (n == 2) {
        return op(*list[0], *list[1]);
    }
    // The grouping matters for operations that are not associative: with subtraction, 10, 4 and 3
    // give 10 - (4 - 3) = 9, not 3.
    const MathExpression rest = CombineExpressions(n - 1, list + 1, op);
    return op(*list[0], rest);
}
