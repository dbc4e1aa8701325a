/*
 * Gives the guarded inline operations of the header ordinary one- and two-argument functions. Each
 * only forwards, so its results and error values are those of the inline form.
 */
#include "mathparser/MathArithmetic.h"

namespace MathArithmetic {

double PowerCall(double a, double b) {
    return Power(a, b);
}

// The index comes first, then the radicand: RootCall(3, 8) is the cube root of 8.
double RootCall(double a, double b) {
    return Root(a, b);
}

double PowerOfTenCall(double a, double b) {
    return PowerOfTen(a, b);
}

double Atan2Call(double a, double b) {
    return Atan2(a, b);
}

double AsinCall(double x) {
    return Asin(x);
}

double AcosCall(double x) {
    return Acos(x);
}

double AtanCall(double x) {
    return Atan(x);
}

double LnCall(double x) {
    return Ln(x);
}

double ExpCall(double x) {
    return Exp(x);
}

double SinCall(double x) {
    return Sin(x);
}

double TanCall(double x) {
    return Tan(x);
}

double CosCall(double x) {
    return Cos(x);
}

double SqrtCall(double x) {
    return Sqrt(x);
}

}  // namespace MathArithmetic
