/*
 * Answers whether an expression tree holds a given variable, a call of a given function, or an
 * error, by descending through the left and right children. The variable search and the
 * direct-call search stay inside the tree they are given, while the other two follow calls into
 * function bodies.
 */
#include "mathparser/MathExpression.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathVariable.h"

// Searches over trees. The ones that enter function bodies mark the bodies they are in, so a
// function that calls itself cannot make them run without end; every mark is cleared on the way
// out.

namespace {

bool ErrorIn(const MathExpression& node, const MathExpression& root) {
    if (node.op == MathOperator::Error) {
        return true;
    }
    MathFunction* f = node.function;
    if (node.op == MathOperator::UserFunction && f != nullptr && f->kind == MathFunction::kExpression) {
        // Tested before the mark, since this search does not mark its starting tree: for f(x) =
        // f(x) + 1, searched from the body of f, the inner call counts as an error here.
        if (f->body == root) {
            return true;
        }
        // A marked body is still being searched further up, so a loop that bypasses the root ends
        // here and is not itself an error.
        if (!f->body.visiting) {
            f->body.visiting = true;
            const bool found = ErrorIn(f->body, root);
            f->body.visiting = false;
            if (found) {
                return true;
            }
        }
    }
    if ((node.left != nullptr && ErrorIn(*node.left, root)) || (node.right != nullptr && ErrorIn(*node.right, root))) {
        return true;
    }
    return node.op == MathOperator::UserFunction && f != nullptr && f->kind == MathFunction::kErrorKind;
}

}  // namespace

bool MathExpression::ContainsVariable(const MathExpression& e, const MathVariable& x) {
    if (e.op == MathOperator::Variable) {
        return e.variable != nullptr && *e.variable == x;
    }
    return (e.left != nullptr && ContainsVariable(*e.left, x)) || (e.right != nullptr && ContainsVariable(*e.right, x));
}

bool MathExpression::CallsFunction(const MathExpression& e, const MathFunction& f) {
    if (e.op == MathOperator::UserFunction) {
        return e.function != nullptr && *e.function == f;
    }
    return (e.left != nullptr && CallsFunction(*e.left, f)) || (e.right != nullptr && CallsFunction(*e.right, f));
}

bool MathExpression::UsesFunction(const MathExpression& e, const MathFunction& f) {
    // Marks go on every node here, not only on bodies. A marked node is still being searched by an
    // outer call, so false loses no match.
    if (e.visiting) {
        return false;
    }
    if (e.op == MathOperator::UserFunction && e.function != nullptr && *e.function == f) {
        return true;
    }
    e.visiting = true;
    const bool found = (e.op == MathOperator::UserFunction && e.function != nullptr && UsesFunction(e.function->body, f)) ||
                       (e.left != nullptr && UsesFunction(*e.left, f)) || (e.right != nullptr && UsesFunction(*e.right, f));
    e.visiting = false;
    return found;
}

bool MathExpression::ContainsError(const MathExpression& e) {
    return ErrorIn(e, e);
}
