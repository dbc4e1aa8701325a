#pragma once

#include <cstdint>
#include <vector>

#include "mathparser/MathInstruction.h"

class MathExpression;

// A program of pushes and operations (no call) rewritten so that most operations run without
// their guards: the compiler follows the range every value can have, given that each cell holds
// zero or a magnitude within 2^±128, and keeps a guard only where that range does not rule it out.
// At run time each cell read is checked against that range, and so is the result of every
// operation still guarded (powers, the rarer functions); a value outside it leaves this program
// for the fully guarded one, run again from the start. Where no guard can fire the guarded
// operation is a plain one, so the values are those of the instruction list, bit for bit.
class MathRangeProgram {
public:
    struct Step;
    // One step's routine: it carries out its operation and goes on to the next step's. The two
    // topmost values travel in registers; `below` points at the slot of the one under them.
    using Runner = double (*)(MathExpression& node, const Step* step, double* below, double top, double second);

    struct Step {
        Runner run = nullptr;
        std::uint32_t code = 0;
        // The whole exponent of a small power.
        std::int32_t power = 0;
        // The two operations of a fused step, and their operands.
        std::uint8_t first = 0;
        std::uint8_t second = 0;
        double value1 = 0.0;
        double value2 = 0.0;
        double zero1 = -0.0;
        double zero2 = -0.0;
        const double* cell1 = nullptr;
        const double* cell2 = nullptr;
        // The constant operand.
        double value = 0.0;
        // The cell operand.
        const double* cell = nullptr;
        // Added to a product, or to a dividend, where an operand may be zero: +0 turns the
        // product's -0 into the guarded operation's +0; -0 changes nothing.
        double zero = -0.0;
        double (*unary)(double) = nullptr;
        double (*binary)(double, double) = nullptr;
    };

    // Translates a program (its instructions, and per push an outside cell or, when
    // `constantIndex` is not negative, that entry of `constants`) into `steps`, ended by an End
    // step. False, with `steps` undefined, when the program holds an instruction this form does
    // not carry out (a call, an error).
    static bool Build(const std::vector<MathInstruction>& code, const std::vector<double*>& cells,
                      const std::vector<std::int32_t>& constantIndex, const std::vector<double>& constants,
                      std::vector<Step>& steps);
    // The runner of a node whose m_range holds such steps.
    static double Run(MathExpression& node);
    // Sets each step's routine from its code.
    static void Link(std::vector<Step>& steps);
};
