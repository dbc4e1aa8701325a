#pragma once

#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>

// The guarded operations of the instruction set, shared by the instruction routines and the
// evaluator's fused program so that both give the same bits. Every failure is the error value;
// an infinity or NaN from a standard routine becomes the error value too.
namespace MathArithmetic {

constexpr double E = std::numeric_limits<double>::max();
// Largest double below 2^512: sums, products and quotients of operands within it never overflow.
constexpr double L = 1.3407807929942596e154;
// 2^-511: smaller factors count as zero, smaller divisors are refused.
constexpr double T = 1.4916681462400413e-154;
// 2^52 / 10: beyond it the trigonometric functions have lost every digit.
constexpr double K = 450359962737049.6;

inline double Checked(double r) {
    return std::isfinite(r) ? r : E;
}

// The error value lies beyond L, so "x = E or |x| > L" is "|x| > L"; a NaN fails both forms and
// goes on into the result.
inline double Add(double a, double b) {
    return (std::fabs(b) > L || std::fabs(a) > L) ? E : a + b;
}

inline double Subtract(double a, double b) {
    return (std::fabs(b) > L || std::fabs(a) > L) ? E : a - b;
}

// The error value is tested before the zero shortcuts: (1/0)*0 stays an error.
inline double Multiply(double a, double b) {
    const double fa = std::fabs(a);
    const double fb = std::fabs(b);
    if (fb >= T && fb <= L && fa >= T && fa <= L) {
        return a * b;  // what every test below comes to for such operands
    }
    if (b == E || a == E) {
        return E;
    }
    if (fb < T) {
        return 0.0;
    }
    if (fb > L) {
        return E;
    }
    if (fa < T) {
        return 0.0;
    }
    return fa > L ? E : a * b;
}

inline double Divide(double a, double b) {
    const double fa = std::fabs(a);
    const double fb = std::fabs(b);
    if (fb >= T && fb <= L && fa >= T && fa <= L) {
        return a / b;  // what every test below comes to for such operands
    }
    if (b == E || a == E || fb < T || fb > L) {
        return E;
    }
    if (fa < T) {
        return 0.0 / b;  // a zero with the sign of the divisor
    }
    return fa > L ? E : a / b;
}

// |b·ln|a|| is surely below 1024 when |b| times the binary exponent of a is small: the logarithm
// is then not needed to pass the guard.
inline bool PowerSurelyInRange(double a, double b) {
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
    const int magnitude = (exponent < 0 ? -exponent : exponent) + 1;
    return exponent > -1023 && exponent < 1024 && std::fabs(b) * magnitude < 1400.0;  // 1400 ln 2 < 971
}

// a^n for a whole n from 3 to 8 when a has at most 53/n significant bits: every product is then
// exact, so this is the value the general routine gives (its error is below one unit in the last
// place, and the exact value is a double), at a fraction of its cost. Only for 2^-64 <= |a| <= 2^64,
// where a^8 stays far from overflow and underflow.
inline bool ExactWholePower(double a, int n, double& result) {
    if (n < 3 || n > 8) {
        return false;
    }
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const std::uint64_t significand = (bits & 0xfffffffffffffULL) | (1ULL << 52);
    const int significant = 53 - __builtin_ctzll(significand);
    if (n * significant > 53) {
        return false;
    }
    double r = a;
    for (int i = 1; i < n; ++i) {
        r *= a;
    }
    result = r;
    return true;
}

// 0 to a negative power has no value; any other power of 0 is 0.
// Powers of 2 come from the base-2 exponential, three times cheaper than the general routine; the
// two differ only in the last bit of about one result in a thousand.
inline double Power(double a, double b) {
    // The common case first: a base within 2^±64 and an exponent within ±16 pass every guard
    // below (|b| × 65 < 1400), so only the square, the sign of the base and the exact whole
    // powers are left to test; only the general routine can still overflow, at 2^±64 to ±16.
    const double fa = std::fabs(a);
    if (fa >= 0x1p-64 && fa <= 0x1p64 && std::fabs(b) <= 16.0) {
        if (b == 2.0) {
            return a * a;
        }
        if (a == 2.0) {
            return std::exp2(b);
        }
        const int whole = static_cast<int>(b);
        if (b == whole) {
            double exact;
            return ExactWholePower(a, whole, exact) ? exact : Checked(std::pow(a, b));
        }
        return a > 0.0 ? Checked(std::pow(a, b)) : E;
    }
    if (b == E || a == E) {
        return E;
    }
    if (a == 0.0) {
        return b < 0.0 ? E : 0.0;
    }
    if (!PowerSurelyInRange(a, b) && std::fabs(b * std::log(std::fabs(a))) > 1024.0) {
        return E;
    }
    // A negative base needs a whole exponent (what fmod(b, 1) == 0 says, without the division).
    // A square is the product of the base by itself: one rounding, so the correctly rounded
    // value, where the general routine may miss by the last bit.
    if (b == 2.0) {
        return Checked(a * a);
    }
    if (a == 2.0) {
        return Checked(std::exp2(b));
    }
    if (a > 0.0 || (std::isfinite(b) && b == std::trunc(b))) {
        return Checked(std::pow(a, b));
    }
    return E;
}

// Power(a, 2), for programs whose exponent is the constant 2: within [T, L] no guard can fire.
inline double Square(double a) {
    const double fa = std::fabs(a);
    return (fa >= T && fa <= L) ? a * a : Power(a, 2.0);
}

// a the index n, b the radicand. The result is guarded rather than b·ln|n|, which refused real
// roots such as 3#-1000.
inline double Root(double a, double b) {
    if (a == E || b == E || a == 0.0) {
        return E;
    }
    if (b >= 0.0) {
        return Checked(std::pow(b, 1.0 / a));
    }
    return std::fabs(std::fmod(a, 2.0)) == 1.0 ? Checked(-std::pow(-b, 1.0 / a)) : E;
}

// a the mantissa, b the decimal exponent.
inline double PowerOfTen(double a, double b) {
    if (b == E || a == E || std::fabs(b) > 308.0) {
        return E;
    }
    if (std::fabs(a) < T) {
        return 0.0;
    }
    return std::fabs(a) > L ? E : Checked(a * std::pow(10.0, b));
}

inline double Atan2(double a, double b) {
    if (b == E || std::fabs(b) > K || a == E || std::fabs(a) > K || (a == 0.0 && b == 0.0)) {
        return E;
    }
    return std::atan2(a, b);
}

inline double Abs(double x) {
    return x == E ? E : std::fabs(x);
}

inline double Negate(double x) {
    return x == E ? E : -x;
}

inline double Asin(double x) {
    return (x == E || std::fabs(x) > 1.0) ? E : std::asin(x);
}

inline double Acos(double x) {
    return (x == E || std::fabs(x) > 1.0) ? E : std::acos(x);
}

inline double Atan(double x) {
    return x == E ? E : std::atan(x);
}

inline double Ln(double x) {
    return (x == E || x <= 0.0) ? E : Checked(std::log(x));
}

inline double Exp(double x) {
    return x > 1024.0 ? E : Checked(std::exp(x));
}

inline double Sin(double x) {
    return std::fabs(x) > K ? E : std::sin(x);
}

inline double Tan(double x) {
    return std::fabs(x) > K ? E : std::tan(x);
}

inline double Cos(double x) {
    return std::fabs(x) > K ? E : std::cos(x);
}

inline double Sqrt(double x) {
    return (x > L || x < 0.0) ? E : std::sqrt(x);
}

}  // namespace MathArithmetic
