#pragma once

#include <cstddef>
#include <cstdint>

#include "mathparser/MathOperator.h"

class MathExpression;

// Reads in one pass the texts made of numbers, "pi", the operators, parentheses, blanks and
// built-in functions written with parentheses, when the caller gives no variables and no
// functions: the program's own case. It builds the same tree as the rewriting steps (checked by a
// differential test) and declines everything else, which then takes the steps.
class MathFastReader {
public:
    // False when the text is outside what this reader reads; `node` is then untouched.
    static bool Read(MathExpression& node, const char* text, std::size_t length, bool& tooDeep);

private:
    enum class Kind : std::uint8_t { Number, Pi, Function, Open, Close, Symbol };
    // Operator ranks, from the loosest: ',' '+' '-' '*' '/' '^' '#' 'E'.
    static constexpr int kMinus = 2;
    static constexpr int kHash = 6;
    static constexpr int kRanks = 8;
    struct Token {
        Kind kind;
        std::uint8_t rank;
        bool valid;
        MathOperator function;
        std::int32_t match;
        std::int32_t next;  // the token after this group (after its argument for a function)
        double value;
    };

    MathFastReader(const Token* tokens, bool& tooDeep) : m_tokens(tokens), m_tooDeep(tooDeep) {}
    static int Tokenize(const char* text, std::size_t length, Token* tokens);
    void Parse(MathExpression& node, int begin, int end, int depth);
    MathExpression* Child(int begin, int end, int depth);

    const Token* m_tokens;
    bool& m_tooDeep;
};
