/*
 * Turns the text of an expression into a tree by recursion on shrinking texts: each Steps call
 * fills one node, rewriting its own copy of the text until it can be split at one operator or read
 * as one call. The pieces go one level deeper through StepsChild. The order of the steps is the
 * grammar, because whatever is split first ends up nearest the root. Nodes start as Error and stay
 * so when a step cannot read its text, so malformed input shows inside the tree, while ParseSteps
 * returns false only for excessive depth.
 */
#include "mathparser/MathParser.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

#include "mathparser/MathExpression.h"
#include "mathparser/MathFunction.h"
#include "mathparser/MathText.h"
#include "mathparser/MathVariable.h"

using namespace MathText;

namespace {

bool IsPiText(const std::string& t) {
    return t == "pi" || t == "PI" || t == "Pi";
}

}  // namespace

// The two arrays are kept by pointer, not copied, so they must outlive the parser. A null array or
// a negative count becomes a count of 0, which keeps the loops below away from the pointer.
MathParser::MathParser(int variableCount, MathVariable* const* variables, int functionCount,
                       MathFunction* const* functions)
    : m_variableCount(variables != nullptr && variableCount > 0 ? variableCount : 0),
      m_variables(variables),
      m_functionCount(functions != nullptr && functionCount > 0 ? functionCount : 0),
      m_functions(functions) {}

bool MathParser::NumberValue(const char* text, std::size_t length, double& value) {
    std::size_t end = 0;
    bool wholeDigit = false;
    while (end < length && text[end] >= '0' && text[end] <= '9') {
        // A nonzero digit before the point is remembered because from_chars reports overflow and
        // underflow with the same error code.
        wholeDigit = wholeDigit || text[end] != '0';
        ++end;
    }
    if (end < length && text[end] == '.') {
        ++end;
        while (end < length && text[end] >= '0' && text[end] <= '9') {
            ++end;
        }
    }
    // Up to 15 digits and 22 decimals the quotient of two exact doubles is the correctly rounded
    // value, the same as from_chars gives, at a fraction of its cost.
    {
        std::uint64_t mantissa = 0;
        int digits = 0;
        int decimals = 0;
        bool afterPoint = false;
        bool simple = true;
        for (std::size_t i = 0; i < end && simple; ++i) {
            if (text[i] == '.') {
                afterPoint = true;
                continue;
            }
            // Leading zeros are not counted as digits: 0.0025 has 2 digits and 4 decimals and is
            // computed as 25 / 10^4.
            if (mantissa != 0 || text[i] != '0') {
                ++digits;
            }
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
            decimals += afterPoint ? 1 : 0;
            // Testing after each digit stops the loop at the 16th one, long before the mantissa
            // could overflow, and keeps the table index within 22.
            simple = digits <= 15 && decimals <= 22;
        }
        // A lone point has no digit to divide, so it is left to from_chars, which rejects it.
        if (simple && (end > 1 || (end == 1 && text[0] != '.'))) {
            value = static_cast<double>(mantissa) / kPowersOfTen[decimals];
            return true;
        }
    }
    double parsed = 0.0;
    const std::from_chars_result r = std::from_chars(text, text + end, parsed);
    if (r.ec == std::errc::result_out_of_range) {
        // Too small a fraction reads as 0; too many whole digits leave the double range.
        value = 0.0;
        return !wholeDigit;
    }
    value = r.ec == std::errc() ? parsed : 0.0;  // a lone point reads as 0
    return std::isfinite(value);
}

bool MathParser::ParseSteps(MathExpression& node, const std::string& text) {
    m_tooDeep = false;
    Steps(node, text, 1);
    return !m_tooDeep;
}

// The child belongs to the caller, which hangs it in the tree or deletes it. It is never null: a
// text that cannot be read gives an Error node.
MathExpression* MathParser::StepsChild(const std::string& text, int depth) {
    MathExpression* child = new MathExpression(MathExpression::Bare{});
    Steps(*child, text, depth);
    return child;
}

// k is the position of a one-character operator, which goes into neither side.
void MathParser::Split(MathExpression& node, MathOperator op, const std::string& text, int k, int depth) {
    node.op = op;
    node.left = StepsChild(SubText(text, 0, k - 1), depth + 1);
    node.right = StepsChild(SubText(text, k + 1, static_cast<int>(text.size()) - 1), depth + 1);
}

// Every function name outside parentheses gets its marker: ';' before a '(' argument, ':' before
// any other.
void MathParser::InsertMarkers(std::string& t) const {
    int h = 0;
    while (h < static_cast<int>(t.size())) {
        if (t[h] == '(') {
            const int close = MatchingClose(t, h);
            if (close < 0) {
                return;
            }
            h = close + 1;
            continue;
        }
        const int n = FunctionNameLength(t, h, m_functionCount, m_functions);
        // A longer variable name at the same place wins over the function, so a variable called
        // sinus is not read as sin of something. On equal length the function wins.
        if (n == 0 || LongestNameAt(t, h, m_variableCount, m_variables) > n) {
            ++h;
            continue;
        }
        int p = h + n;
        while (p < static_cast<int>(t.size()) && t[p] == ' ') {
            ++p;
        }
        if (p < static_cast<int>(t.size()) && t[p] == '(') {
            const int close = MatchingClose(t, p);
            if (close < 0) {
                return;
            }
            InsertChar(t, p, ';');
            // The inserted ';' moved the closing parenthesis to close + 1, so the scan resumes
            // just behind it. The argument's own calls are marked when a deeper Steps call reads
            // it.
            h = close + 2;
            continue;
        }
        // Pieces split from an already marked text come through here again; their markers must not
        // be doubled.
        if (p < static_cast<int>(t.size()) && (t[p] == ':' || t[p] == ';')) {
            ++h;
            continue;
        }
        InsertChar(t, p, ':');
        h = p + 1;
    }
}

// Wraps each call, name and argument, in one pair of parentheses.
void MathParser::WrapCalls(std::string& t) const {
    int s = 0;
    while (s < static_cast<int>(t.size())) {
        if (t[s] == '(') {
            const int close = MatchingClose(t, s);
            if (close < 0) {
                return;
            }
            s = close + 1;
            continue;
        }
        const int n = FunctionNameLength(t, s, m_functionCount, m_functions);
        if (n == 0) {
            ++s;
            continue;
        }
        const int p = s + n;
        const int length = static_cast<int>(t.size());
        if (p < length && t[p] == ';') {
            const std::size_t open = t.find('(', p + 1);
            const int close = open == std::string::npos ? -1 : MatchingClose(t, static_cast<int>(open));
            if (close < 0) {
                ++s;
                continue;
            }
            InsertChar(t, s, '(');
            // With the '(' in front, the call's end has moved one place: in "sin;(x)" close is 6,
            // the ')' goes in at 8 to give "(sin;(x))", and the scan goes on at 9.
            InsertChar(t, close + 2, ')');
            s = close + 3;
            continue;
        }
        if (p < length && t[p] == ':') {
            int h = length;
            const std::size_t open = t.find('(', p + 1);
            if (open != std::string::npos) {
                const int close = MatchingClose(t, static_cast<int>(open));
                if (close < 0) {
                    return;
                }
                h = close + 1;
                // An argument without its own parentheses runs on over the groups and operators up
                // to the next function name: "sin:(2)(x)cos:(x)" becomes "(sin:(2)(x))cos:(x)".
                while (h < length) {
                    if (t[h] == '(') {
                        const int groupClose = MatchingClose(t, h);
                        if (groupClose < 0) {
                            return;
                        }
                        h = groupClose + 1;
                        continue;
                    }
                    if (FunctionNameLength(t, h, m_functionCount, m_functions) > 0) {
                        break;
                    }
                    ++h;
                }
            }
            // Backs up to the last closed group, so that an operator before the next function
            // stays outside: in "sin:(x)*cos:(y)" the '*' is not part of the first argument.
            while (h > s && t[h - 1] != ')') {
                --h;
            }
            if (h <= s + 1) {
                return;
            }
            InsertChar(t, s, '(');
            InsertChar(t, h + 1, ')');
            s = h + 2;
            continue;
        }
        ++s;
    }
}

// The text is one wrapped call "(name marker argument)".
bool MathParser::FunctionCall(MathExpression& node, const std::string& t, int depth) {
    const int last = static_cast<int>(t.size()) - 1;
    // Built-in names are tried first, so a user function cannot replace one. The argument text
    // still begins with its marker, which Steps removes.
    const int builtin = BuiltinFunctionLength(t, 1);
    if (builtin != 0) {
        node.op = BuiltinFunctionAt(t, 1);
        node.right = StepsChild(SubText(t, 1 + builtin, last - 1), depth + 1);
        return true;
    }
    MathFunction* best = nullptr;
    for (int i = 0; i < m_functionCount; ++i) {
        MathFunction* f = m_functions[i];
        // The longest matching name wins, and the first one in the array among equals.
        if (f != nullptr && TextMatchesAt(t, 1, f->name) && (best == nullptr || f->name.size() > best->name.size())) {
            best = f;
        }
    }
    if (best == nullptr) {
        return false;
    }
    MathExpression* argument = StepsChild(SubText(t, 1 + static_cast<int>(best->name.size()), last - 1), depth + 1);
    // The count is checked before the node is touched, so a call with the wrong number of values
    // leaves it as Error and only the argument has to be freed.
    if (MathExpression::CountValues(argument) != best->argumentCount) {
        delete argument;
        return false;
    }
    node.op = MathOperator::UserFunction;
    node.function = best;
    node.right = argument;
    return true;
}

void MathParser::Steps(MathExpression& node, std::string t, int depth) {
    if (depth > MathExpression::kMaxDepth) {
        m_tooDeep = true;
    }
    // Once the limit is passed, the calls still pending return at once, leaving their nodes as
    // Error.
    if (m_tooDeep) {
        return;
    }
    StripText(t);
    if (t.empty() || t == "Error") {
        return;
    }
    while (t[0] == ':' || t[0] == ';') {
        t.erase(0, 1);
        StripText(t);
        if (t.empty() || t == "Error") {
            return;
        }
    }
    if (IsNumberText(t)) {
        double v = 0.0;
        if (NumberValue(t.data(), t.size(), v)) {
            node.op = MathOperator::Number;
            node.value = v;
        }
        return;
    }
    // Tested before the variables, so a variable with one of these names is never found by it.
    if (IsPiText(t)) {
        node.op = MathOperator::Number;
        node.value = kPi;
        return;
    }
    if (FunctionNameLength(t, 0, m_functionCount, m_functions) < LongestNameAt(t, 0, m_variableCount, m_variables)) {
        for (int i = 0; i < m_variableCount; ++i) {
            const MathVariable* v = m_variables[i];
            if (v != nullptr && v->name == t) {
                node.op = MathOperator::Variable;
                node.variable = v;
                node.variableValue = v->value;
                return;
            }
        }
    }
    // Names are marked and wrapped while the blanks are still there, since removing them first
    // could join "x y" into "xy". They must be gone before WrapCalls, which expects the marker
    // directly behind the name.
    InsertMarkers(t);
    WrapNumbers(t, m_variableCount, m_variables, m_functionCount, m_functions);
    // "pi" is read as a name in every text, so 2pi and pi-1 work without variables too.
    WrapNames(t, m_variableCount, m_variables, m_functionCount, m_functions);
    RemoveBlanks(t);
    if (t.empty()) {
        return;
    }
    // Loosest operator first. Add goes before Subtract so that a-b+c splits into (a-b)+c; the
    // other order would give a-(b+c).
    for (MathOperator op : {MathOperator::List, MathOperator::Add, MathOperator::Subtract}) {
        const int k = FindOperator(t, op);
        if (k >= 0) {
            Split(node, op, t, k, depth);
            return;
        }
    }
    // Sums are already split off, so a minus still in front covers the whole remaining product or
    // power: -x^2 is -(x^2).
    if (t[0] == '-') {
        node.op = MathOperator::Negate;
        node.right = StepsChild(t.substr(1), depth + 1);
        return;
    }
    // Calls are wrapped only after the sums are split; otherwise the argument in "sin x + 1" would
    // run on over the 1.
    WrapCalls(t);
    // Neighbouring groups are an implied product, including the calls just wrapped: "(2)(x)"
    // becomes "(2)*(x)". It binds exactly like a written '*'.
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == ')' && t[i + 1] == '(') {
            t.insert(i + 1, 1, '*');
        }
    }
    if (t[0] == '(' && MatchingClose(t, 0) == static_cast<int>(t.size()) - 1) {
        // The result can be ignored, as a failed call leaves the node as Error.
        FunctionCall(node, t, depth);
        return;
    }
    // Multiply goes before Divide so that a/b*c splits into (a/b)*c rather than a/(b*c).
    for (MathOperator op : {MathOperator::Multiply, MathOperator::Divide, MathOperator::Power}) {
        const int k = FindOperator(t, op);
        if (k >= 0) {
            Split(node, op, t, k, depth);
            return;
        }
    }
    // Powers are split before roots, so the root in #x^2 covers x alone and the result is squared.
    const int root = FindOperator(t, MathOperator::Root);
    if (root == 0) {
        node.op = MathOperator::SquareRoot;
        node.right = StepsChild(t.substr(1), depth + 1);
        return;
    }
    if (root > 0) {
        // Only an index may stand before '#': anything else would be dropped unread.
        if (t[root - 1] == ')') {
            Split(node, MathOperator::Root, t, root, depth);
        }
        return;
    }
    const int e = FindOperator(t, MathOperator::PowerOfTen);
    if (e >= 0) {
        Split(node, MathOperator::PowerOfTen, t, e, depth);
    }
}
