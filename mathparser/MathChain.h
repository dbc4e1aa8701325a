#pragma once

#include <cstdint>
#include <vector>

#include "mathparser/MathInstruction.h"

class MathExpression;

// A short program of one of two shapes, which runs as one straight routine chosen for its
// operations, with no dispatch and no stack: where the general evaluator would pay for its loop
// more than for the arithmetic.
// - A chain: one cell's value and, one after the other, up to three operations whose other
//   operand is a constant: "x+1", "3*x+2", "(x+1)*3", "1.5-x*2", "x^2", "x^3".
// - A join: two such chains of at most two operations each (of the same cell or of two) and one
//   operation between them: "2*x+3*y", "2*x+3*x", "(x*2+3)/(y+4)", "x^2+y^2".
// Each operation is the instruction list's own guarded one, in the program's order, so the value
// is the same bit for bit: nothing is regrouped.
class MathChain {
public:
    enum Link : std::uint8_t {
        AddConstant,           // v + c, c + v, and v - c as v + (-c)
        SubtractFromConstant,  // c - v
        MultiplyByConstant,    // v × c or c × v, for T <= |c| <= L (where the two orders agree)
        DivideByConstant,      // v / c, for T <= |c| <= L
        DivideConstant,        // c / v, for T <= |c| <= L
        Square,                // v ^ 2
        Negate,                // -v
        Cube,                  // v ^ 3
        FourthPower,           // v ^ 4
        kLinkCount
    };
    // The operation of a join, between the left and the right chain's values.
    enum Join : std::uint8_t { Add, Subtract, Multiply, Divide, kJoinCount };
    static constexpr int kMaxLinks = 3;

    struct Side {
        const double* head = nullptr;
        double constants[kMaxLinks] = {};
        Link links[kMaxLinks] = {};
        int count = 0;
    };

    using Runner = double (*)(MathExpression& node);

    // Reads a program (its instructions, and per push an outside cell or, when `constantIndex` is
    // not negative, that entry of `constants`). True when it has one of the two shapes and a
    // routine of its own: `chain` and `runner` are then set.
    static bool Recognise(const std::vector<MathInstruction>& code, const std::vector<double*>& cells,
                          const std::vector<std::int32_t>& constantIndex, const std::vector<double>& constants,
                          MathChain& chain, Runner& runner);

    Side sides[2];
    int sideCount = 0;  // 1 for a chain, 2 for a join
    Join join = Add;

private:
    template <Link... Links>
    static double Run(MathExpression& node);
    // Left and Right name the two chains' operations (a list type of the .cpp).
    template <Join J, class Left, class Right>
    static double RunJoin(MathExpression& node);
    static Runner RunnerFor(const MathChain& chain);
};
