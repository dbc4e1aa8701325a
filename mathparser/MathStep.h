#pragma once

#include <cstdint>

#include "mathparser/MathInstruction.h"

// One step of the evaluator's fused program, built beside the instruction list: a push followed
// by an operation is one step, and operations are dispatched by code instead of by pointer. The
// operations are those of MathArithmetic, so the values are the instruction list's, bit for bit.
struct MathStep {
    static constexpr int kUnaryCount = 12;
    enum Code : std::uint32_t {
        End,
        Push,       // push *operand
        Call,       // the next function of the function stack
        Error,      // the top becomes the error value
        Binary,     // + index: the two top values
        BinaryWith = Binary + 8,  // + index: the top value and *operand
        Unary = BinaryWith + 8,             // + index: the top value
        UnaryOf = Unary + kUnaryCount,      // + index: push the operation of *operand
        BinaryOf = UnaryOf + kUnaryCount,   // + index: push the operation of *operand and *second
        // + 8 × first index + second index: push second(first(*operand, *second), *third)
        BinaryOfWith = BinaryOf + 8,
        // + 8 × first index + second index: the top becomes second(top, first(*operand, *second))
        BinaryWithOf = BinaryOfWith + 64,
        // + 8 × unary index + binary index: the top becomes binary(top, unary(*operand))
        BinaryWithUnaryOf = BinaryWithOf + 64,
    };
    std::uint32_t code;
    const double* operand;
    const double* second;
    const double* third;

    // Writes the steps of an instruction list (ended by an empty entry) and its value pointers;
    // `steps` has room for one step per instruction and the end.
    static void Fuse(const MathInstruction* code, double* const* pointers, MathStep* steps);
};
