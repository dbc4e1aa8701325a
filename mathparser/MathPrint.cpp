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

bool IsOneOf(const MathExpression* e, std::initializer_list<MathOperator> ops) {
    if (e == nullptr) {
        return false;
    }
    for (MathOperator op : ops) {
        if (e->op == op) {
            return true;
        }
    }
    return false;
}

std::string Text(const MathExpression* e) {
    return e != nullptr ? MathExpression::ToText(*e) : std::string("Error");
}

std::string Wrap(const std::string& text, bool parenthesised) {
    return parenthesised ? "(" + text + ")" : text;
}

const char* FunctionName(MathOperator op) {
    switch (op) {
        case MathOperator::SquareRoot: return "sqrt";
        case MathOperator::Abs: return "abs";
        case MathOperator::Sin: return "sin";
        case MathOperator::Cos: return "cos";
        case MathOperator::Tan: return "tan";
        case MathOperator::Ln: return "log";
        case MathOperator::Exp: return "exp";
        case MathOperator::Acos: return "acos";
        case MathOperator::Asin: return "asin";
        case MathOperator::Atan: return "atan";
        default: return nullptr;
    }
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
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 16);
    std::string text(buffer, r.ptr);
    const std::size_t e = text.find('e');
    if (e == std::string::npos) {
        return text;
    }
    std::string exponent = text.substr(e + 1);
    const bool negative = !exponent.empty() && exponent[0] == '-';
    std::size_t digits = exponent.find_first_not_of("+-");
    while (digits + 1 < exponent.size() && exponent[digits] == '0') {
        ++digits;
    }
    return text.substr(0, e) + (negative ? "E-" : "E") + exponent.substr(digits);
}

std::string MathExpression::ToText(const MathExpression& e) {
    using Op = MathOperator;
    const MathExpression* a = e.left;
    const MathExpression* b = e.right;
    auto binary = [&](const char* symbol, bool leftParens, bool rightParens) {
        return Wrap(Text(a), leftParens) + symbol + Wrap(Text(b), rightParens);
    };
    switch (e.op) {
        case Op::List:
            return Text(a) + " , " + Text(b);
        case Op::Add:
            return binary("+", IsPrefix(a) || IsOneOf(a, {Op::List}), IsPrefix(b) || IsOneOf(b, {Op::List}));
        case Op::Subtract:
            return binary("-", IsPrefix(a) || IsOneOf(a, {Op::List}),
                          IsPrefix(b) || IsOneOf(b, {Op::List, Op::Add, Op::Subtract}));
        case Op::Multiply:
            return binary("*", IsPrefix(a) || IsOneOf(a, {Op::List, Op::Add, Op::Subtract, Op::Divide}),
                          IsPrefix(b) || IsOneOf(b, {Op::List, Op::Add, Op::Subtract}));
        case Op::Divide:
            return binary("/", IsPrefix(a) || IsOneOf(a, {Op::List, Op::Add, Op::Subtract, Op::Divide}),
                          IsPrefix(b) || IsOneOf(b, {Op::List, Op::Add, Op::Subtract, Op::Multiply, Op::Divide}));
        case Op::Power:
            return binary("^", !IsSimple(a), !IsSimple(b));
        case Op::Root:
            return binary("#", !IsSimple(a), !IsSimple(b));
        case Op::PowerOfTen:
            return binary("E", !IsSimple(a), !IsSimple(b));
        case Op::Negate:
            return "-" + Wrap(Text(b), IsOneOf(b, {Op::Add, Op::Subtract, Op::List}));
        case Op::UserFunction:
            return (e.function != nullptr ? e.function->name : std::string()) + "(" + Text(b) + ")";
        case Op::Number:
            return NumberToText(e.value);
        case Op::Variable:
            return e.variable != nullptr ? e.variable->name : std::string("Error");
        default:
            break;
    }
    if (const char* name = FunctionName(e.op)) {
        const bool bare = IsSimple(b) || IsPrefix(b);
        return std::string(name) + (bare ? " " + Text(b) : "(" + Text(b) + ")");
    }
    return "Error";
}
