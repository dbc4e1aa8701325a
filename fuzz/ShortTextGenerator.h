#pragma once

#include <cstdint>
#include <string>

// Random short texts of one to five operations (+ - * / ^, sqrt, abs, sin) over x, y and a few
// constants, fully bracketed where the grammar needs it, so that they read alike in our syntax and
// in muParser's. The draws are our own (no standard distribution), so a seed gives the same texts
// with every compiler and library. Shared by the expression differential test and bench_mathparser.
class ShortTextGenerator {
public:
    explicit ShortTextGenerator(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}

    std::string Next() {
        int precedence = 0;
        return Build(1 + static_cast<int>(Draw(5)), precedence);
    }

private:
    // Binding strength of what Build returns: 1 sum, 2 product, 3 power, 4 an atom.
    enum : int { kSum = 1, kProduct = 2, kPower = 3, kAtom = 4 };

    std::uint32_t Draw(std::uint32_t n) {
        // xorshift32: small, fixed and good enough to vary shapes.
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state % n;
    }

    std::string Leaf(int& precedence) {
        static const char* const kConstants[] = {"1", "2", "3", "0.5", "4", "10", "2.5", "0.25", "7", "1.5"};
        precedence = kAtom;
        const std::uint32_t kind = Draw(20);
        if (kind < 9) {
            return "x";
        }
        if (kind < 14) {
            return "y";
        }
        return kConstants[Draw(sizeof kConstants / sizeof kConstants[0])];
    }

    static std::string Bracket(const std::string& text, bool needed) { return needed ? "(" + text + ")" : text; }

    std::string Build(int operations, int& precedence) {
        if (operations == 0) {
            return Leaf(precedence);
        }
        const std::uint32_t kind = Draw(100);
        if (kind < 18) {
            static const char* const kFunctions[] = {"sqrt", "abs", "sin"};
            int inner = 0;
            const std::string argument = Build(operations - 1, inner);
            precedence = kAtom;
            return std::string(kFunctions[Draw(3)]) + "(" + argument + ")";
        }
        if (kind < 32) {
            // A power by a small constant (or by y now and then); any non-atom base is bracketed.
            static const char* const kExponents[] = {"2", "3", "2", "4", "0.5", "2", "3"};
            int base = 0;
            const std::string left = Build(operations - 1, base);
            const std::string exponent = Draw(8) == 0 ? "y" : kExponents[Draw(sizeof kExponents / sizeof kExponents[0])];
            precedence = kPower;
            return Bracket(left, base < kAtom) + "^" + exponent;
        }
        static const char kOperators[] = {'+', '-', '*', '/'};
        const char op = kOperators[kind < 52 ? 0 : kind < 68 ? 1 : kind < 88 ? 2 : 3];
        const int own = op == '+' || op == '-' ? kSum : kProduct;
        const int leftOperations = static_cast<int>(Draw(static_cast<std::uint32_t>(operations)));
        int a = 0;
        int b = 0;
        const std::string left = Build(leftOperations, a);
        const std::string right = Build(operations - 1 - leftOperations, b);
        precedence = own;
        // Left to right within a level: the right operand is bracketed from its own level down,
        // so that the text keeps the tree's grouping (and so its roundings).
        return Bracket(left, a < own) + op + Bracket(right, b <= own);
    }

    std::uint32_t m_state;
};
