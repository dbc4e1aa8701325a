/*
 * Finds names, operators and parenthesis pairs in formula text and rewrites that text, working on
 * byte positions and keeping no state between calls. Built-in names come from one constant table,
 * variables and functions from the lists the caller passes. WrapNumbers and WrapNames put operands
 * in parentheses, and FindOperator depends on this for '-', which it accepts only after a ')'.
 * Both wrappers jump over groups already in parentheses, so the inside of a group is wrapped only
 * when it is passed in as a text itself.
 */
#include "mathparser/MathText.h"

#include <cstring>

#include "mathparser/MathFunction.h"
#include "mathparser/MathVariable.h"

namespace MathText {

namespace {

struct BuiltinName {
    const char* name;
    int length;
    MathOperator op;
};

// No name is a prefix of another, so at most one matches at a position.
const BuiltinName kBuiltins[] = {
    {"sin", 3, MathOperator::Sin},       {"cos", 3, MathOperator::Cos},
    {"tan", 3, MathOperator::Tan},       {"tg", 2, MathOperator::Tan},
    {"exp", 3, MathOperator::Exp},       {"log", 3, MathOperator::Ln},
    {"ln", 2, MathOperator::Ln},         {"abs", 3, MathOperator::Abs},
    {"asin", 4, MathOperator::Asin},     {"arcsin", 6, MathOperator::Asin},
    {"acos", 4, MathOperator::Acos},     {"arccos", 6, MathOperator::Acos},
    {"atan", 4, MathOperator::Atan},     {"atg", 3, MathOperator::Atan},
    {"arctan", 6, MathOperator::Atan},   {"arctg", 5, MathOperator::Atan},
    {"sqrt", 4, MathOperator::SquareRoot},
};

// The remaining length is tested first, so memcmp stays inside a byte array that need not end in a
// zero.
bool Is(const char* text, int length, int position, const char* name, int nameLength) {
    return length - position >= nameLength && std::memcmp(text + position, name, nameLength) == 0;
}

const BuiltinName* BuiltinAt(const char* text, int length, int position) {
    if (position < 0 || position >= length) {
        return nullptr;
    }
    // Entries of kBuiltins by first letter; most characters of a text start no name at all.
    int first = 0;
    int end = 0;
    // Each range is a half-open pair of indices into kBuiltins, so adding or moving a table entry
    // means changing these numbers too. For other letters both stay 0 and the loop below does not
    // run.
    switch (text[position]) {
        case 's': first = 0; end = 1; break;     // sin
        case 'c': first = 1; end = 2; break;     // cos
        case 't': first = 2; end = 4; break;     // tan tg
        case 'e': first = 4; end = 5; break;     // exp
        case 'l': first = 5; end = 7; break;     // log ln
        case 'a': first = 7; end = 16; break;    // abs asin arcsin acos arccos atan atg arctan arctg
        default: break;
    }
    // sqrt is the last entry, away from sin, so the range for 's' cannot reach it and it needs its
    // own test.
    if (text[position] == 's' && Is(text, length, position, "sqrt", 4)) {
        return &kBuiltins[16];
    }
    for (int i = first; i < end; ++i) {
        if (Is(text, length, position, kBuiltins[i].name, kBuiltins[i].length)) {
            return &kBuiltins[i];
        }
    }
    return nullptr;
}

const BuiltinName* BuiltinAt(const std::string& text, int position) {
    return BuiltinAt(text.data(), static_cast<int>(text.size()), position);
}

// Length of the longest name of `items` (variables or functions) standing at `position`.
template <typename Named>
int LongestOf(const std::string& text, int position, int count, Named* const* items) {
    if (items == nullptr || position < 0 || position >= static_cast<int>(text.size())) {
        return 0;
    }
    int longest = 0;
    for (int i = 0; i < count; ++i) {
        const Named* item = items[i];
        // The longest match counts, not the first: with x and x1 listed, the text x1+2 gives 2,
        // whatever their order. An empty name matches but adds 0.
        if (item != nullptr && TextMatchesAt(text, position, item->name)) {
            longest = MaxInt(longest, static_cast<int>(item->name.size()));
        }
    }
    return longest;
}

bool MatchesPi(const std::string& text, int position) {
    return TextMatchesAt(text, position, "pi") || TextMatchesAt(text, position, "PI") ||
           TextMatchesAt(text, position, "Pi");
}

}  // namespace

std::string SubText(const std::string& text, int first, int last) {
    if (first < 0 || last >= static_cast<int>(text.size()) || last < first) {
        return std::string();
    }
    return text.substr(first, last - first + 1);
}

std::string CopyText(const std::string& text) {
    return text;
}

void InsertChar(std::string& text, int position, char c) {
    if (position < 0 || position > static_cast<int>(text.size())) {
        return;
    }
    text.insert(text.begin() + position, c);
}

void DeleteChar(std::string& text, int position) {
    if (position < 0 || position >= static_cast<int>(text.size())) {
        return;
    }
    text.erase(text.begin() + position);
}

void RemoveBlanks(std::string& text) {
    // out moves only when a character is kept, so it never overtakes the reading position. The
    // resize waits until the loop has finished with its iterators.
    std::size_t out = 0;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') {
            text[out++] = c;
        }
    }
    text.resize(out);
}

bool TextEquals(const std::string& a, const std::string& b) {
    return a == b;
}

bool TextMatchesAt(const std::string& text, int position, const std::string& name) {
    const int length = static_cast<int>(text.size());
    // Keeps compare from throwing std::out_of_range. The end of the text is refused as well, so
    // even an empty name does not match there.
    if (position < 0 || position >= length) {
        return false;
    }
    if (length - position < static_cast<int>(name.size())) {
        return false;
    }
    return text.compare(position, name.size(), name) == 0;
}

// Tests the characters only, not the form of the number: 1.2.3 and a lone point pass.
bool IsNumberText(const std::string& text) {
    for (char c : text) {
        if (!IsNumberChar(c)) {
            return false;
        }
    }
    return true;
}

int MatchingClose(const std::string& text, int position) {
    const int length = static_cast<int>(text.size());
    if (position < 0 || position >= length - 1) {
        return -1;
    }
    // Counting starts just inside the '(' at position, whose own character is not checked. In
    // (a(b)) from 0 the depth is 2 at index 2, 1 at index 4 and 0 at index 5, which is the result.
    int depth = 1;
    for (int i = position + 1; i < length; ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')') {
            if (--depth == 0) {
                return i;
            }
        }
    }
    return -1;
}

int MatchingOpen(const std::string& text, int position) {
    if (position <= 0 || position >= static_cast<int>(text.size())) {
        return -1;
    }
    int depth = 1;
    for (int i = position - 1; i >= 0; --i) {
        if (text[i] == ')') {
            ++depth;
        } else if (text[i] == '(') {
            if (--depth == 0) {
                return i;
            }
        }
    }
    return -1;
}

int FindOperator(const std::string& text, MathOperator op) {
    const MathOperatorInfo& info = MathOperatorInfo::Of(op);
    if (info.kind != MathOperatorKind::Infix && info.kind != MathOperatorKind::List) {
        return -1;
    }
    const char symbol = info.symbol;
    int i = static_cast<int>(text.size()) - 1;
    while (i >= 0) {
        const char c = text[i];
        if (c == ')') {
            const int open = MatchingOpen(text, i);
            if (open < 0) {
                return -1;
            }
            i = open - 1;
            continue;
        }
        if (c == symbol) {
            // Reading from the right gives the last operator: in (8)-(3)-(2) the result is 7,
            // leaving (8)-(3) on its left. In -(2) the '-' has no ')' before it and is passed
            // over.
            if (symbol != '-' || (i > 0 && text[i - 1] == ')')) {
                return i;
            }
        }
        --i;
    }
    return -1;
}

void StripText(std::string& text) {
    for (;;) {
        const std::size_t before = text.size();
        // The first '(' must close at the very last character: (a)+(b) closes at 2 and keeps its
        // parentheses.
        if (!text.empty() && text[0] == '(' && MatchingClose(text, 0) == static_cast<int>(text.size()) - 1) {
            text.erase(text.size() - 1);
            text.erase(0, 1);
        }
        std::size_t first = 0;
        while (first < text.size() && text[first] == ' ') {
            ++first;
        }
        std::size_t end = text.size();
        while (end > first && text[end - 1] == ' ') {
            --end;
        }
        if (first != 0 || end != text.size()) {
            text = text.substr(first, end - first);
        }
        // Both steps can only shorten the text, so an equal size means nothing changed. ( (a) )
        // becomes (a) in the first pass and a in the second, and the third ends the loop.
        if (text.size() == before) {
            return;
        }
    }
}

std::int32_t MaxInt(std::int32_t a, std::int32_t b) {
    return a > b ? a : b;
}

int LongestNameAt(const std::string& text, int position, int count, MathVariable* const* variables) {
    return LongestOf(text, position, count, variables);
}

int BuiltinFunctionLength(const std::string& text, int position) {
    const BuiltinName* b = BuiltinAt(text, position);
    return b != nullptr ? b->length : 0;
}

MathOperator BuiltinFunctionAt(const std::string& text, int position) {
    const BuiltinName* b = BuiltinAt(text, position);
    return b != nullptr ? b->op : MathOperator::Error;
}

int BuiltinNameAt(const char* text, int length, int position, MathOperator& op) {
    const BuiltinName* b = BuiltinAt(text, length, position);
    if (b == nullptr) {
        return 0;
    }
    op = b->op;
    return b->length;
}

int FunctionNameLength(const std::string& text, int position, int count, MathFunction* const* functions) {
    const int builtin = BuiltinFunctionLength(text, position);
    return builtin != 0 ? builtin : LongestOf(text, position, count, functions);
}

void WrapNumbers(std::string& text, int variableCount, MathVariable* const* variables, int functionCount,
                 MathFunction* const* functions) {
    bool inNumber = false;
    int start = 0;
    int a = 0;
    while (a < static_cast<int>(text.size())) {
        const char c = text[a];
        if (inNumber && !IsNumberChar(c)) {
            InsertChar(text, start, '(');
            // The first insertion has moved everything by one, hence a + 1. For 12+x, start is 0
            // and a is 2: the text becomes (12)+x and the '+' now stands at 4, which is a + 2.
            InsertChar(text, a + 1, ')');
            inNumber = false;
            a += 2;  // back on the character that ended the number
            continue;
        }
        const int name = MaxInt(LongestNameAt(text, a, variableCount, variables),
                                FunctionNameLength(text, a, functionCount, functions));
        // Names are skipped whole, so the 1 in a variable x1 is not wrapped as a number.
        if (name > 0) {
            a += name;
            continue;
        }
        if (c == '(') {
            const int close = MatchingClose(text, a);
            if (close < 0) {
                return;
            }
            a = close + 1;
            continue;
        }
        if (IsNumberChar(c) && !inNumber) {
            inNumber = true;
            start = a;
        }
        ++a;
    }
    // A number that runs to the end of the text meets no character that closes it: x+12 becomes
    // x+(12) here.
    if (inNumber) {
        InsertChar(text, start, '(');
        InsertChar(text, static_cast<int>(text.size()), ')');
    }
}

void WrapNames(std::string& text, int variableCount, MathVariable* const* variables, int functionCount,
               MathFunction* const* functions) {
    int a = 0;
    while (a < static_cast<int>(text.size())) {
        if (text[a] == '(') {
            const int close = MatchingClose(text, a);
            if (close < 0) {
                return;
            }
            a = close + 1;
            continue;
        }
        const int v = LongestNameAt(text, a, variableCount, variables);
        const int f = FunctionNameLength(text, a, functionCount, functions);
        // A variable wins only when its name is strictly longer than the function name found here;
        // on a tie the function is kept. For x+1 with a = 0 and v = 1 the text becomes (x)+1 and a
        // moves to 3, the '+'.
        if (f < v) {
            InsertChar(text, a, '(');
            InsertChar(text, a + v + 1, ')');
            a += v + 2;
            continue;
        }
        // Tried after the variables, so a variable named pix is wrapped whole.
        if (MatchesPi(text, a)) {
            InsertChar(text, a, '(');
            InsertChar(text, a + 3, ')');
            a += 4;
            continue;
        }
        // Steps over a whole function name, or its letters would be read as variables: the x of
        // exp must not be wrapped when a variable x exists.
        a += f != 0 ? f : 1;
    }
}

}  // namespace MathText
