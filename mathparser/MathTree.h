#pragma once

#include <memory>
#include <utility>

#include "mathparser/MathExpression.h"

class MathFunction;

// Node builders shared by the tree algebra: every result is a fresh tree, compiled.
class MathTree {
public:
    // An `op` node over copies of the given children (either may be null).
    static MathExpression Make(MathOperator op, const MathExpression* left, const MathExpression* right);
    // A node with e's own fields over the given new children, which it takes over.
    static MathExpression Rebuild(const MathExpression& e, MathExpression* left, MathExpression* right);
    // A call of `f` on a copy of `argument`; `owner` keeps a function the library made alive.
    static MathExpression Call(MathFunction* f, const std::shared_ptr<MathFunction>& owner,
                               const MathExpression& argument);
    static MathExpression Error();
    static MathExpression Number(double x) { return MathExpression(x); }
    // Moves a result onto the heap, to hand to Rebuild.
    static MathExpression* Heap(MathExpression&& e) { return new MathExpression(std::move(e)); }
    static bool IsNegate(const MathExpression& e) { return e.op == MathOperator::Negate && e.right != nullptr; }
    static bool& Deriving(MathFunction& f);
    // The operand a null child stands for.
    static const MathExpression& Operand(const MathExpression* child);
};
