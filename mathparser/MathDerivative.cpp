/*
 * Builds the derivative of an expression tree as a new tree, applying one differentiation rule per
 * operator and recursing into the operands. Function calls go to a helper that differentiates the
 * called body and re-enters the same recursion. A mark kept per function stops that loop when a
 * function reaches itself. Cases without a rule yield an error tree.
 */
#include <vector>

#include "mathparser/MathExpression.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathTree.h"
#include "mathparser/MathVariable.h"

namespace {

MathExpression N(double c) {
    return MathExpression(c);
}

// Derivative of a call: through the body by the chain rule, one term per argument.
MathExpression CallDerivative(const MathExpression& e, const MathVariable& x) {
    MathFunction* f = e.function;
    if (f == nullptr || f->kind != MathFunction::kExpression) {
        return MathTree::Error();
    }
    if (f->argumentCount == 0) {
        return N(0.0);
    }
    // A function met again while its own derivative is being built calls itself.
    bool& deriving = MathTree::Deriving(*f);
    if (deriving) {
        return MathTree::Error();
    }
    const MathExpression& g = MathTree::Operand(e.right);
    std::vector<MathExpression> terms;
    const std::int32_t values = MathExpression::CountValues(&f->body);
    // A single-valued body gives a sum over the arguments. With f(u) = u^2, the call f(3x) has the
    // body derivative 2u, which becomes 2(3x) and is multiplied by 3.
    if (values < 2) {
        const std::int32_t n = f->argumentCount;
        for (std::int32_t i = 0; i < n; ++i) {
            const MathVariable* xi = i < static_cast<std::int32_t>(f->arguments.size()) ? f->arguments[i] : nullptr;
            if (xi == nullptr) {
                terms.push_back(MathTree::Error());
                continue;
            }
            // The mark covers only the body. The argument is differentiated after it is cleared,
            // so f(f(x)) is not mistaken for recursion.
            deriving = true;
            MathExpression t = MathExpression::Derivative(f->body, *xi);
            deriving = false;
            for (std::int32_t j = 0; j < n; ++j) {
                const MathVariable* xj = j < static_cast<std::int32_t>(f->arguments.size()) ? f->arguments[j] : nullptr;
                if (xj != nullptr) {
                    t = MathExpression::Substitute(t, *xj, MathExpression::Component(g, j + 1));
                }
            }
            terms.push_back(MathExpression::Derivative(MathExpression::Component(g, i + 1), x) * t);
        }
    } else {
        std::vector<MathExpression> parts;
        // Components count from 1. Each gets its own derivative, and these are joined into a list
        // below instead of summed.
        for (std::int32_t k = 1; k <= values; ++k) {
            parts.push_back(MathExpression::Component(e, k));
        }
        deriving = true;
        for (const MathExpression& part : parts) {
            terms.push_back(MathExpression::Derivative(part, x));
        }
        deriving = false;
    }
    // These pointers refer to elements of terms, so terms must not grow from here on.
    std::vector<const MathExpression*> list;
    for (const MathExpression& t : terms) {
        list.push_back(&t);
    }
    // The declared type selects the operator+ overload, which the conditional below could not do
    // by itself.
    const MathTreeOperation add = &operator+;
    return CombineExpressions(static_cast<int>(list.size()), list.data(), values < 2 ? add : &MakeList);
}

}  // namespace

MathExpression MathExpression::Derivative(const MathExpression& e, const MathVariable& x) {
    // Must come first: a variable that gets past this test is x itself, hence the 1 below.
    if (!ContainsVariable(e, x)) {
        return N(0.0);
    }
    if (e.op == MathOperator::Variable) {
        return N(1.0);
    }
    // Unary nodes keep their operand in right, so for them a and b are the same tree.
    const MathExpression& a = MathTree::Operand(IsUnary(e.op) ? e.right : e.left);
    const MathExpression& b = MathTree::Operand(e.right);
    auto d = [&x](const MathExpression& y) { return Derivative(y, x); };
    switch (e.op) {
        case MathOperator::List:
            return MakeList(d(a), d(b));
        case MathOperator::Add:
            return d(a) + d(b);
        case MathOperator::Subtract:
            return d(a) - d(b);
        case MathOperator::Negate:
            return -(d(a));
        case MathOperator::Multiply:
            return (a * d(b)) + (b * d(a));
        case MathOperator::Divide:
            if (ContainsVariable(b, x)) {
                return ((b * d(a)) - (a * d(b))) / pow(b, N(2.0));
            }
            return d(a) / b;
        case MathOperator::Power:
            // The general rule needs ln(a), undefined for a base of zero or less, so an exponent
            // free of x takes the plain rule: x^3 gives (3 * 1) * x^(3 - 1).
            if (ContainsVariable(b, x)) {
                return e * ((ln(a) * d(b)) + ((b * d(a)) / a));
            }
            return (b * d(a)) * pow(a, b - N(1.0));
        case MathOperator::SquareRoot:
            return d(a) / (N(2.0) * sqrt(a));
        case MathOperator::Root:
            // left holds the index n, right the radicand
            return d(pow(b, N(1.0) / a));
        case MathOperator::Abs:
            // a / |a| is the sign of a: for a = -2 it is -2 / 2 = -1.
            return (d(a) * a) / e;
        case MathOperator::Sin:
            return d(a) * cos(a);
        case MathOperator::Cos:
            return (-(d(a))) * sin(a);
        case MathOperator::Tan:
            // e is already tan(a), so it is reused in 1 + tan(a)^2.
            return d(a) * (N(1.0) + pow(e, N(2.0)));
        case MathOperator::Ln:
            return d(a) / a;
        case MathOperator::Exp:
            return d(a) * e;
        case MathOperator::Acos:
            return (-(d(a))) / sqrt(N(1.0) - pow(a, N(2.0)));
        case MathOperator::Asin:
            return d(a) / sqrt(N(1.0) - pow(a, N(2.0)));
        case MathOperator::Atan:
            // A list operand is the two-argument form, the angle of p over q.
            if (a.op == MathOperator::List) {
                const MathExpression p = Component(a, 1);
                const MathExpression q = Component(a, 2);
                return ((d(p) * q) - (d(q) * p)) / (pow(p, N(2.0)) + pow(q, N(2.0)));
            }
            return d(a) / (N(1.0) + pow(a, N(2.0)));
        case MathOperator::PowerOfTen:
            return d(a * pow(N(10.0), b));
        case MathOperator::UserFunction:
            return CallDerivative(e, x);
        case MathOperator::Error:
        case MathOperator::Number:
        case MathOperator::Variable:
            break;
    }
    return MathTree::Error();
}
