/*
 * Turns a null-terminated instruction list into an array of steps closed by an End step, fusing
 * neighbouring instructions where a pattern fits. Each push takes the next entry of the pointer
 * list, and a fused step's code is a base plus the table positions of its operations. The caller
 * provides the step array, which needs at most one slot per instruction plus one for End.
 */
#include "mathparser/MathStep.h"

namespace {

// Position of a routine among the two-operand and the one-operand ones of MathStep, or -1.
int BinaryIndex(MathInstruction r) {
    // The position becomes part of the step code, so reordering this table changes the codes.
    // Eight entries let a pair pack as 8 * first + second: subtract then divide gives 8 * 1 + 3 =
    // 11.
    const MathInstruction order[] = {InstrAdd, InstrSubtract, InstrMultiply, InstrDivide,
                                     InstrPower, InstrRoot, InstrPowerOfTen, InstrAtan2};
    for (int i = 0; i < 8; ++i) {
        if (order[i] == r) {
            return i;
        }
    }
    return -1;
}

int UnaryIndex(MathInstruction r) {
    const MathInstruction order[] = {InstrAbs, InstrNegate, InstrAsin, InstrAcos, InstrAtan, InstrLn,
                                     InstrExp, InstrSin,    InstrTan,  InstrCos,  InstrSqrt, InstrSquare};
    for (int i = 0; i < MathStep::kUnaryCount; ++i) {
        if (order[i] == r) {
            return i;
        }
    }
    return -1;
}

}  // namespace

// Walks the instruction list once: a push and the operation that follows it become one step, and
// so do two pushes with the one or two operations that follow them.
void MathStep::Fuse(const MathInstruction* code, double* const* pointers, MathStep* steps) {
    std::size_t push = 0;
    for (const MathInstruction* ip = code; *ip != nullptr; ++ip) {
        MathStep& step = *steps;
        step.operand = nullptr;
        step.second = nullptr;
        step.third = nullptr;
        if (*ip == InstrPush) {
            step.operand = pointers[push++];
            // The terminator matches no table entry, and each further lookahead happens only after
            // the instruction before it has matched, so nothing past the end is read.
            const int binary = BinaryIndex(ip[1]);
            const int unary = UnaryIndex(ip[1]);
            // The longest pattern comes first, or a shorter one would claim its start. For a b + c
            // * the code is BinaryOfWith + 8 * 0 + 2.
            if (ip[1] == InstrPush && BinaryIndex(ip[2]) >= 0 && ip[3] == InstrPush && BinaryIndex(ip[4]) >= 0) {
                step.code = MathStep::BinaryOfWith + 8 * BinaryIndex(ip[2]) + BinaryIndex(ip[4]);
                step.second = pointers[push++];
                step.third = pointers[push++];
                ip += 4;
            } else if (ip[1] == InstrPush && BinaryIndex(ip[2]) >= 0 && BinaryIndex(ip[3]) >= 0) {
                step.code = MathStep::BinaryWithOf + 8 * BinaryIndex(ip[2]) + BinaryIndex(ip[3]);
                step.second = pointers[push++];
                ip += 3;
            } else if (ip[1] == InstrPush && BinaryIndex(ip[2]) >= 0) {
                step.code = MathStep::BinaryOf + BinaryIndex(ip[2]);
                step.second = pointers[push++];
                ip += 2;
            } else if (binary >= 0) {
                step.code = MathStep::BinaryWith + binary;
                ++ip;
            } else if (unary >= 0 && BinaryIndex(ip[2]) >= 0) {
                step.code = MathStep::BinaryWithUnaryOf + 8 * unary + BinaryIndex(ip[2]);
                ip += 2;
            } else if (unary >= 0) {
                step.code = MathStep::UnaryOf + unary;
                ++ip;
            } else {
                // For a b c + *, a lands here alone and the rest fuses on the next pass.
                step.code = MathStep::Push;
            }
        } else if (*ip == InstrCall) {
            step.code = MathStep::Call;
        } else if (*ip == InstrNoOp) {
            // Skips the advance of steps, so the next instruction reuses this slot.
            continue;
        } else if (BinaryIndex(*ip) >= 0) {
            step.code = MathStep::Binary + BinaryIndex(*ip);
        } else if (UnaryIndex(*ip) >= 0) {
            step.code = MathStep::Unary + UnaryIndex(*ip);
        } else {
            step.code = MathStep::Error;
        }
        ++steps;
    }
    steps->code = MathStep::End;
    steps->operand = nullptr;
    steps->second = nullptr;
    steps->third = nullptr;
}
