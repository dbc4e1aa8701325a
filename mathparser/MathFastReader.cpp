#include "mathparser/MathFastReader.h"

#include "mathparser/MathExpression.h"
#include "mathparser/MathParser.h"
#include "mathparser/MathText.h"

namespace {

// Pairs of parentheses the steps strip from the whole text before anything else.
int OuterPairs(const char* text, int length) {
    int b = 0;
    int e = length;
    int pairs = 0;
    for (;;) {
        while (b < e && text[b] == ' ') {
            ++b;
        }
        while (e > b && text[e - 1] == ' ') {
            --e;
        }
        if (b >= e || text[b] != '(') {
            return pairs;
        }
        int depth = 0;
        int close = -1;
        for (int i = b; i < e && close < 0; ++i) {
            depth += text[i] == '(' ? 1 : text[i] == ')' ? -1 : 0;
            if (depth == 0) {
                close = i;
            }
        }
        if (close != e - 1) {
            return pairs;
        }
        ++b;
        --e;
        ++pairs;
    }
}

// What each byte can start: an operator of the given rank (0 to 7), or one of these.
constexpr std::uint8_t kBlank = 8;
constexpr std::uint8_t kDigit = 9;
constexpr std::uint8_t kOpen = 10;
constexpr std::uint8_t kClose = 11;
constexpr std::uint8_t kOther = 12;

struct CharacterTypes {
    std::uint8_t type[256];
    constexpr CharacterTypes() : type() {
        for (int c = 0; c < 256; ++c) {
            type[c] = kOther;
        }
        const char ranks[] = ",+-*/^#E";
        for (int r = 0; r < 8; ++r) {
            type[static_cast<unsigned char>(ranks[r])] = static_cast<std::uint8_t>(r);
        }
        for (char c = '0'; c <= '9'; ++c) {
            type[static_cast<unsigned char>(c)] = kDigit;
        }
        type[static_cast<unsigned char>('.')] = kDigit;
        type[static_cast<unsigned char>(' ')] = kBlank;
        type[static_cast<unsigned char>('(')] = kOpen;
        type[static_cast<unsigned char>(')')] = kClose;
    }
    constexpr std::uint8_t operator[](unsigned char c) const { return type[c]; }
};

constexpr CharacterTypes kCharacterTypes;

}  // namespace

// Token count, or -1 when the text holds anything this reader leaves to the steps.
int MathFastReader::Tokenize(const char* text, std::size_t length, Token* tokens) {
    // Blanks separate numbers only at the top level: the steps remove every blank of the text
    // before they read what lies inside parentheses, so there "1 2" is the number 12.
    const int outer = OuterPairs(text, static_cast<int>(length));
    std::int32_t open[MathExpression::kMaxTextLength + 1];
    char digits[MathExpression::kMaxTextLength + 1];
    int depth = 0;
    int count = 0;
    std::size_t i = 0;
    while (i < length) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const std::uint8_t type = kCharacterTypes[c];
        if (type == kBlank) {
            ++i;
            continue;
        }
        Token& t = tokens[count];
        t.next = count + 1;
        if (type == kDigit) {
            // Digits and points, across blanks inside parentheses; up to 15 digits and 22
            // decimals the value is one exact division, else the general reading.
            std::size_t used = 0;
            std::size_t j = i;
            std::uint64_t mantissa = 0;
            int significant = 0;
            int decimals = 0;
            int points = 0;
            for (;;) {
                while (j < length && kCharacterTypes[static_cast<unsigned char>(text[j])] == kDigit) {
                    const char d = text[j++];
                    digits[used++] = d;
                    if (d == '.') {
                        ++points;
                    } else if (points <= 1) {
                        significant += (mantissa != 0 || d != '0') ? 1 : 0;
                        mantissa = mantissa * 10 + static_cast<std::uint64_t>(d - '0');
                        decimals += points;
                    }
                }
                std::size_t next = j;
                while (depth > outer && next < length && text[next] == ' ') {
                    ++next;
                }
                if (next == j || next >= length || !MathText::IsNumberChar(text[next])) {
                    break;
                }
                j = next;
            }
            t.kind = Kind::Number;
            t.valid = true;
            if (significant <= 15 && decimals <= 22 && points <= 1 && (used > 1 || digits[0] != '.')) {
                t.value = decimals == 0 ? static_cast<double>(mantissa)
                                        : static_cast<double>(mantissa) / MathText::kPowersOfTen[decimals];
            } else {
                t.valid = MathParser::NumberValue(digits, used, t.value);
            }
            ++count;
            i = j;
            continue;
        }
        if (type < kRanks) {
            t.kind = Kind::Symbol;
            t.rank = type;
            ++count;
            ++i;
            continue;
        }
        if (type == kOpen) {
            t.kind = Kind::Open;
            open[depth++] = count++;
            ++i;
            continue;
        }
        if (type == kClose) {
            if (depth == 0) {
                return -1;
            }
            const int opening = open[--depth];
            t.kind = Kind::Close;
            t.match = opening;
            tokens[opening].match = count;
            tokens[opening].next = count + 1;
            if (opening > 0 && tokens[opening - 1].kind == Kind::Function) {
                tokens[opening - 1].next = count + 1;  // a call is one group with its argument
            }
            ++count;
            ++i;
            continue;
        }
        MathOperator function = MathOperator::Error;
        const int name = MathText::BuiltinNameAt(text, static_cast<int>(length), static_cast<int>(i), function);
        if (name > 0) {
            // Only a name followed by its parenthesised argument; the other forms take the steps.
            std::size_t p = i + name;
            while (p < length && text[p] == ' ') {
                ++p;
            }
            if (p >= length || text[p] != '(') {
                return -1;
            }
            t.kind = Kind::Function;
            t.function = function;
            ++count;
            i = p;
            continue;
        }
        if (i + 1 < length && ((c == 'p' && text[i + 1] == 'i') || (c == 'P' && (text[i + 1] == 'I' || text[i + 1] == 'i')))) {
            t.kind = Kind::Pi;
            ++count;
            i += 2;
            continue;
        }
        return -1;
    }
    return depth == 0 ? count : -1;
}

bool MathFastReader::Read(MathExpression& node, const char* text, std::size_t length, bool& tooDeep) {
    Token tokens[MathExpression::kMaxTextLength + 1];
    const int count = Tokenize(text, length, tokens);
    if (count < 0) {
        return false;
    }
    tooDeep = false;
    MathFastReader reader(tokens, tooDeep);
    reader.Parse(node, 0, count, 1);
    return true;
}

MathExpression* MathFastReader::Child(int begin, int end, int depth) {
    MathExpression* child = new MathExpression(MathExpression::Bare{});
    Parse(*child, begin, end, depth);
    return child;
}

// The steps' order at one level: strip, single number, ',' '+' and '-' after a closing group,
// leading '-', a lone call, then '*' (written or between two groups), '/', '^', '#', 'E'. Numbers,
// "pi" and calls count as groups: the steps wrap them in parentheses.
void MathFastReader::Parse(MathExpression& node, int b, int e, int depth) {
    if (depth > MathExpression::kMaxDepth) {
        m_tooDeep = true;
    }
    if (m_tooDeep) {
        return;
    }
    const Token* t = m_tokens;
    while (b < e && t[b].kind == Kind::Open && t[b].match == e - 1) {
        ++b;
        --e;
    }
    if (b == e) {
        return;
    }
    if (e - b == 1 && t[b].kind == Kind::Number) {
        if (t[b].valid) {
            node.op = MathOperator::Number;
            node.value = t[b].value;
        }
        return;
    }
    if (e - b == 1 && t[b].kind == Kind::Pi) {
        node.op = MathOperator::Number;
        node.value = MathText::kPi;
        return;
    }
    // Rightmost position of each operator at this level; a '-' that does not follow a group is
    // no subtraction and lands in the spare slot.
    int last[kRanks + 1] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int beside = -1;  // rightmost place where a group follows a group: a product
    bool hashAfterGroup = false;
    bool afterGroup = false;  // the previous token, at this level, ends a group
    int k = b;
    while (k < e) {
        const Token& token = t[k];
        if (token.kind == Kind::Symbol) {
            int rank = token.rank;
            if (rank == kMinus && !afterGroup) {
                rank = kRanks;
            } else if (rank == kHash) {
                hashAfterGroup = afterGroup;
            }
            last[rank] = k;
            afterGroup = false;
            ++k;
        } else {
            if (afterGroup) {
                beside = k;
            }
            afterGroup = true;
            k = token.next;
        }
    }
    const int comma = last[0], plus = last[1], minus = last[2], star = last[3], slash = last[4], caret = last[5],
              hash = last[6], ten = last[7];
    auto split = [&](MathOperator op, int at, int rightBegin) {
        node.op = op;
        node.left = Child(b, at, depth + 1);
        node.right = Child(rightBegin, e, depth + 1);
    };
    if (comma >= 0) {
        split(MathOperator::List, comma, comma + 1);
    } else if (plus >= 0) {
        split(MathOperator::Add, plus, plus + 1);
    } else if (minus >= 0) {
        split(MathOperator::Subtract, minus, minus + 1);
    } else if (t[b].kind == Kind::Symbol && t[b].rank == kMinus) {
        node.op = MathOperator::Negate;
        node.right = Child(b + 1, e, depth + 1);
    } else if (t[b].kind == Kind::Function && t[b + 1].match == e - 1) {
        node.op = t[b].function;
        node.right = Child(b + 1, e, depth + 1);
    } else if (beside > star) {
        split(MathOperator::Multiply, beside, beside);
    } else if (star >= 0) {
        split(MathOperator::Multiply, star, star + 1);
    } else if (slash >= 0) {
        split(MathOperator::Divide, slash, slash + 1);
    } else if (caret >= 0) {
        split(MathOperator::Power, caret, caret + 1);
    } else if (hash == b) {
        node.op = MathOperator::SquareRoot;
        node.right = Child(b + 1, e, depth + 1);
    } else if (hash > b) {
        if (hashAfterGroup) {
            split(MathOperator::Root, hash, hash + 1);
        }
    } else if (ten >= 0) {
        split(MathOperator::PowerOfTen, ten, ten + 1);
    }
}
