#pragma once

// One instruction of a compiled program: works on the topmost slots of the value stack and moves
// the top as it consumes operands.
using MathInstruction = void (*)(double*& top);

// Markers carried out by the evaluator itself, recognised by identity.
void InstrPush(double*& top);
void InstrCall(double*& top);

void InstrNoOp(double*& top);
void InstrAdd(double*& top);
void InstrSubtract(double*& top);
void InstrMultiply(double*& top);
void InstrDivide(double*& top);
void InstrPower(double*& top);
void InstrRoot(double*& top);
void InstrPowerOfTen(double*& top);
void InstrAtan2(double*& top);
void InstrAbs(double*& top);
void InstrNegate(double*& top);
void InstrAsin(double*& top);
void InstrAcos(double*& top);
void InstrAtan(double*& top);
void InstrLn(double*& top);
void InstrExp(double*& top);
void InstrSin(double*& top);
void InstrTan(double*& top);
void InstrCos(double*& top);
void InstrSqrt(double*& top);
// The power 2 of a program whose exponent is that constant (the same value as InstrPower).
void InstrSquare(double*& top);
void InstrError(double*& top);
