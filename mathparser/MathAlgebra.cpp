/*
 * Builds new expression trees out of existing ones, leaving the operands unmodified. The
 * arithmetic operators first try to fold or simplify and only then create a node; they call one
 * another to move signs outward, and each such call strips one Negate, so the recursion ends. The
 * named functions after them wrap their operands with little or no simplification. The last two
 * methods work on whole trees: one extracts a single value from a list or a list-valued function,
 * the other replaces a variable.
 */
#include <cstdio>
#include <memory>

#include "mathparser/MathExpression.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathTree.h"
#include "mathparser/MathVariable.h"

// Arithmetic on trees, folding numbers and dropping trivial operands. Negative numbers are
// always a Negate node over a non-negative Number.

MathExpression operator+(const MathExpression& a, const MathExpression& b) {
    if (a.op == MathOperator::Number && b.op == MathOperator::Number) {
        return MathTree::Number(a.value + b.value);
    }
    if (a.IsNumber(0.0)) {
        return MathExpression(b);
    }
    if (b.IsNumber(0.0)) {
        return MathExpression(a);
    }
    // (-a) + b becomes b - a, so the sign disappears instead of staying buried in the sum.
    if (MathTree::IsNegate(a)) {
        return b - *a.right;
    }
    // Also the path for negative constants, which are Negate nodes and so miss the number test
    // above: 2 + (-5) becomes 2 - 5, which folds to -3.
    if (MathTree::IsNegate(b)) {
        return a - *b.right;
    }
    return MathTree::Make(MathOperator::Add, &a, &b);
}

MathExpression operator-(const MathExpression& a, const MathExpression& b) {
    if (a.op == MathOperator::Number && b.op == MathOperator::Number) {
        return MathTree::Number(a.value - b.value);
    }
    if (a.IsNumber(0.0)) {
        return -b;
    }
    if (b.IsNumber(0.0)) {
        return MathExpression(a);
    }
    // (-a) - b becomes -(b + a): one sign outside the sum.
    if (MathTree::IsNegate(a)) {
        return -(b + *a.right);
    }
    if (MathTree::IsNegate(b)) {
        return a + *b.right;
    }
    return MathTree::Make(MathOperator::Subtract, &a, &b);
}

MathExpression operator-(const MathExpression& a) {
    if (a.op == MathOperator::Number) {
        return MathTree::Number(-a.value);
    }
    // A double negation cancels, which lets the sign moves in the product and quotient collapse.
    if (MathTree::IsNegate(a)) {
        return MathExpression(*a.right);
    }
    return MathTree::Make(MathOperator::Negate, nullptr, &a);
}

MathExpression operator*(const MathExpression& a, const MathExpression& b) {
    if (a.op == MathOperator::Number && b.op == MathOperator::Number) {
        return MathTree::Number(a.value * b.value);
    }
    if (a.IsNumber(0.0) || b.IsNumber(0.0)) {
        return MathTree::Number(0.0);
    }
    if (a.IsNumber(1.0)) {
        return MathExpression(b);
    }
    if (b.IsNumber(1.0)) {
        return MathExpression(a);
    }
    // Signs leave the product one at a time: (-x) * (-y) becomes -(x * (-y)), then -(-(x * y)),
    // and the unary minus reduces that to x * y.
    if (MathTree::IsNegate(a)) {
        return -(*a.right * b);
    }
    if (MathTree::IsNegate(b)) {
        return -(a * *b.right);
    }
    return MathTree::Make(MathOperator::Multiply, &a, &b);
}

MathExpression operator/(const MathExpression& a, const MathExpression& b) {
    // Tested before the zero numerator below, so 0 / 0 is an error and not 0.
    if (a.op == MathOperator::Number && b.op == MathOperator::Number) {
        return b.value == 0.0 ? MathTree::Error() : MathTree::Number(a.value / b.value);
    }
    if (a.IsNumber(0.0)) {
        return MathTree::Number(0.0);
    }
    if (b.IsNumber(1.0)) {
        return MathExpression(a);
    }
    if (b.IsNumber(0.0)) {
        return MathTree::Error();
    }
    if (MathTree::IsNegate(a)) {
        return -(*a.right / b);
    }
    if (MathTree::IsNegate(b)) {
        return -(a / *b.right);
    }
    return MathTree::Make(MathOperator::Divide, &a, &b);
}

MathExpression pow(const MathExpression& a, const MathExpression& b) {
    // The base is tested before the exponent, so 0^0 gives 0, not 1. Two plain numbers are not
    // folded here: 2^3 stays a Power node.
    if (a.IsNumber(0.0)) {
        return MathTree::Number(0.0);
    }
    if (b.IsNumber(0.0)) {
        return MathTree::Number(1.0);
    }
    if (b.IsNumber(1.0)) {
        return MathExpression(a);
    }
    return MathTree::Make(MathOperator::Power, &a, &b);
}

MathExpression MakeList(const MathExpression& a, const MathExpression& b) {
    return MathTree::Make(MathOperator::List, &a, &b);
}

// This and the one-operand functions down to atan put the operand on the right with no left child,
// as Negate does. Nothing is computed, even for a constant: sqrt(4) stays a SquareRoot node.
MathExpression sqrt(const MathExpression& a) {
    return MathTree::Make(MathOperator::SquareRoot, nullptr, &a);
}

MathExpression abs(const MathExpression& a) {
    return MathTree::Make(MathOperator::Abs, nullptr, &a);
}

MathExpression sin(const MathExpression& a) {
    return MathTree::Make(MathOperator::Sin, nullptr, &a);
}

MathExpression cos(const MathExpression& a) {
    return MathTree::Make(MathOperator::Cos, nullptr, &a);
}

MathExpression tan(const MathExpression& a) {
    return MathTree::Make(MathOperator::Tan, nullptr, &a);
}

MathExpression ln(const MathExpression& a) {
    return MathTree::Make(MathOperator::Ln, nullptr, &a);
}

MathExpression exp(const MathExpression& a) {
    return MathTree::Make(MathOperator::Exp, nullptr, &a);
}

MathExpression acos(const MathExpression& a) {
    return MathTree::Make(MathOperator::Acos, nullptr, &a);
}

MathExpression asin(const MathExpression& a) {
    return MathTree::Make(MathOperator::Asin, nullptr, &a);
}

MathExpression atan(const MathExpression& a) {
    return MathTree::Make(MathOperator::Atan, nullptr, &a);
}

// Gives the k-th value of e, counting from 1, or an error tree when there is no such value.
MathExpression MathExpression::Component(const MathExpression& e, int k) {
    MathFunction* f = e.function;
    if (e.op == MathOperator::UserFunction && f != nullptr && f->kind == MathFunction::kExpression &&
        CountValues(&f->body) >= 2) {
        // A body that reaches this function again would be taken apart without end.
        if (f->body.visiting) {
            return MathTree::Error();
        }
        f->body.visiting = true;
        MathExpression part = Component(f->body, k);
        f->body.visiting = false;
        // The call is kept rather than expanded: a new function with the same arguments but only
        // the chosen part as its body is applied to the original operand. For a function named f
        // and k = 2 its name is "(f_2)".
        auto derived = std::make_shared<MathFunction>(part, f->argumentCount, f->arguments.data());
        char name[64];
        std::snprintf(name, sizeof name, "_%i)", k);
        derived->SetName(("(" + f->name + name).c_str());
        return MathTree::Call(derived.get(), derived, MathTree::Operand(e.right));
    }
    if (e.op == MathOperator::List) {
        // The left side may itself hold several values. With two on the left, k = 3 becomes value
        // 1 of the right side.
        const std::int32_t before = CountValues(e.left);
        if (k <= before) {
            return e.left != nullptr ? Component(*e.left, k) : MathTree::Error();
        }
        return e.right != nullptr ? Component(*e.right, k - before) : MathTree::Error();
    }
    // Anything else counts as one value, so only k = 1 exists.
    return k == 1 ? MathExpression(e) : MathTree::Error();
}

// Replaces x by r in one pass. The inserted r is not searched again, so replacing x by x + 1 ends.
// Only the child nodes are followed: a called function's body stays as it is.
MathExpression MathExpression::Substitute(const MathExpression& e, const MathVariable& x, const MathExpression& r) {
    if (e.op == MathOperator::Variable) {
        return e.variable != nullptr && *e.variable == x ? MathExpression(r) : MathExpression(e);
    }
    const bool inLeft = e.left != nullptr && ContainsVariable(*e.left, x);
    const bool inRight = e.right != nullptr && ContainsVariable(*e.right, x);
    // A subtree without x is copied as it stands and does not go through Rebuild.
    if (!inLeft && !inRight) {
        return MathExpression(e);
    }
    MathExpression* left = e.left != nullptr ? MathTree::Heap(Substitute(*e.left, x, r)) : nullptr;
    MathExpression* right = e.right != nullptr ? MathTree::Heap(Substitute(*e.right, x, r)) : nullptr;
    return MathTree::Rebuild(e, left, right);
}
