/*
 * Assembles expression nodes: Make, Rebuild and Call start from a bare node, set its fields and
 * children, and call Compile last, when the node is complete.
 */
#include "mathparser/MathTree.h"

#include "mathparser/MathFunction.h"

MathExpression MathTree::Make(MathOperator op, const MathExpression* left, const MathExpression* right) {
    MathExpression node(MathExpression::Bare{});
    node.op = op;
    // Copies the children, so the new tree shares no nodes with the caller's.
    node.left = left != nullptr ? MathExpression::CopyTree(*left) : nullptr;
    node.right = right != nullptr ? MathExpression::CopyTree(*right) : nullptr;
    node.Compile();
    return node;
}

MathExpression MathTree::Rebuild(const MathExpression& e, MathExpression* left, MathExpression* right) {
    MathExpression node(MathExpression::Bare{});
    node.CopyNodeFields(e);
    // No copy here: the caller must pass heap nodes it no longer owns, as Heap makes them.
    node.left = left;
    node.right = right;
    node.Compile();
    return node;
}

MathExpression MathTree::Call(MathFunction* f, const std::shared_ptr<MathFunction>& owner,
                              const MathExpression& argument) {
    MathExpression node(MathExpression::Bare{});
    node.op = MathOperator::UserFunction;
    node.function = f;
    node.m_ownedFunction = owner;
    node.right = MathExpression::CopyTree(argument);
    node.Compile();
    return node;
}

MathExpression MathTree::Error() {
    return MathExpression();
}

const MathExpression& MathTree::Operand(const MathExpression* child) {
    // One shared node, so the reference stays valid after the call.
    static const MathExpression error;
    return child != nullptr ? *child : error;
}

bool& MathTree::Deriving(MathFunction& f) {
    return f.m_deriving;
}
