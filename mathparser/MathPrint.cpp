/*
 * Writes an expression tree back as text that the parser can read. ToText handles one node and
 * reaches its operands through Text, which calls ToText again. Parentheses are added where the
 * levels in the operator table, or the parser's greedy reading of function arguments, would
 * otherwise group the text differently.
 */
#include <charconv>
#include <cmath>

#include "mathparser/MathExpression.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathText.h"
#include "mathparser/MathVariable.h"

namespace {

bool IsSimple(const MathExpression* e) {
    return e != nullptr && (e->op == MathOperator::Number || e->op == MathOperator::Variable);
}

bool IsPrefix(const MathExpression* e) {
    return e != nullptr && MathExpression::IsUnary(e->op);
}

// How loosely an operand binds: only lists and infix operators can need parentheses for it.
int Level(const MathExpression* e) {
    if (e == nullptr) {
        // One above the tightest level, so a missing operand or a non-infix node never counts as
        // looser than its parent.
        return MathOperatorInfo::kTight + 1;
    }
    const MathOperatorInfo& info = MathOperatorInfo::Of(e->op);
    const bool grouping = info.kind == MathOperatorKind::Infix || info.kind == MathOperatorKind::List;
    return grouping ? info.level : MathOperatorInfo::kTight + 1;
}

// Whether the operand a of an infix operator, on its left or right, is printed in parentheses.
bool Parenthesised(const MathOperatorInfo& parent, const MathExpression* a, bool onLeft) {
    if (parent.level >= MathOperatorInfo::kTight) {
        return !IsSimple(a);
    }
    // A function operand needs parentheses because its argument runs on: without them (sin x)*y
    // would be read as sin(x*y).
    if (IsPrefix(a) || Level(a) < parent.level) {
        return true;
    }
    if (Level(a) != parent.level) {
        return false;
    }
    // At equal level the side decides: a-(b-c) keeps its parentheses, a+(b+c) prints as a+b+c, and
    // a quotient on the left prints as (a/b)*c. A null operand has already returned above, so
    // a->op can be read.
    return onLeft ? MathOperatorInfo::Of(a->op).groupedOnLeft : !parent.associative;
}

std::string Text(const MathExpression* e) {
    return e != nullptr ? MathExpression::ToText(*e) : std::string("Error");
}

// Built by appending: GCC 12 at -O3 reports a false overlap (-Wrestrict) for "(" + std::string&&.
std::string Wrap(std::string text, bool parenthesised) {
    if (!parenthesised) {
        return text;
    }
    std::string wrapped;
    wrapped.reserve(text.size() + 2);
    wrapped += '(';
    wrapped += text;
    wrapped += ')';
    return wrapped;
}

}  // namespace

// 16 significant digits as "%.16G" would give, but with the exponent as the parser reads it:
// "1E20" and "1E-5", never "1E+20".
std::string NumberToText(double x) {
    if (x == MathText::kPi) {
        return "pi";
    }
    if (!std::isfinite(x)) {
        return "Error";
    }
    char buffer[40];
    // Sixteen digits with sign, point and exponent fit well within the 40 characters, so the error
    // code is not checked.
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 16);
    std::string text(buffer, r.ptr);
    const std::size_t e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    std::string exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent[0] == '-';
    std::size_t digits = exponent.find_first_not_of("+-");
    // Drops the padding zeros but keeps at least one digit: the exponent of "1e-05" is "-05",
    // which leaves "5" and gives "1E-5".
    while (digits + 1 < exponent.size() && exponent[digits] == '0') {
        ++digits;
    }
    return text.substr(0, e) + (negative ? "E-" : "E") + exponent.substr(digits);
}

std::string MathExpression::ToText(const MathExpression& e) {
    const MathExpression* a = e.left;
    const MathExpression* b = e.right;
    const MathOperatorInfo& info = MathOperatorInfo::Of(e.op);
    switch (info.kind) {
        case MathOperatorKind::List:
            return Text(a) + " , " + Text(b);
        case MathOperatorKind::Infix:
            return Wrap(Text(a), Parenthesised(info, a, true)) + info.symbol + Wrap(Text(b), Parenthesised(info, b, false));
        case MathOperatorKind::Prefix:
            if (info.name == nullptr) {
                // Only a list or a sum is looser than the minus: -(a+b) needs parentheses, while
                // -a*b is read back as the negated product anyway.
                return info.symbol + Wrap(Text(b), Level(b) < info.level);
            }
            if (IsSimple(b) || IsPrefix(b)) {
                // The blank keeps the function's name apart from the name or number after it.
                return std::string(info.name) + ' ' + Text(b);
            }
            return std::string(info.name) + Wrap(Text(b), true);
        case MathOperatorKind::Call:
            return (e.function != nullptr ? e.function->name : std::string()) + "(" + Text(b) + ")";
        case MathOperatorKind::Leaf:
            if (e.op == MathOperator::Number) {
                return NumberToText(e.value);
            }
            if (e.op == MathOperator::Variable && e.variable != nullptr) {
                return e.variable->name;
            }
            // The parser reads this word back as an Error node.
            return "Error";
    }
    return "Error";
}
