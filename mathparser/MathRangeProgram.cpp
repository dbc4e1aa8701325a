#include "mathparser/MathRangeProgram.h"

#include <algorithm>
#include <array>
#include <utility>
#include <bit>
#include <cmath>

#include "mathparser/MathArithmetic.h"
#include "mathparser/MathEvaluator.h"
#include "mathparser/MathExpression.h"

namespace {

using Step = MathRangeProgram::Step;

// The operations, in the order of the run loop's jump table. S takes its operands from the
// stack, C has a constant right operand, V a cell, R a constant left operand.
enum Code : std::uint32_t {
    End,
    PushCell,
    PushConstant,
    AddS,
    AddC,
    AddV,
    SubS,
    SubC,
    SubV,
    SubR,
    MulS,
    MulC,
    MulV,
    DivS,
    DivC,
    DivV,
    DivR,
    Neg,
    Abs,
    Square,
    Sqrt,
    SqrtNonNegative,
    WholePower,
    Unary,
    BinaryS,
    BinaryC,
    BinaryV,
    BinaryR,
    kCodeCount,
    // Fused: a cell's push and one or two operations by constants after it, or two such
    // operations (Link picks their routines from `first` and `second`).
    CellThen = kCodeCount,
    Pair,
    CellPair,
    CellSquare,
    CellWholePower,
    StackThen,  // an operation of the stack's two values, then one by a constant
};

// The operations of the stack's two values that fuse with one by a constant after them.
constexpr Code kStackFusing[] = {AddS, SubS, MulS};
constexpr int kStackFusingCount = sizeof kStackFusing / sizeof kStackFusing[0];

int StackFusingIndex(std::uint32_t code) {
    for (int i = 0; i < kStackFusingCount; ++i) {
        if (kStackFusing[i] == code) {
            return i;
        }
    }
    return -1;
}

// The operations by a constant or a cell that fuse, as the index `first` and `second` hold.
constexpr Code kFusing[] = {AddC, SubC, SubR, MulC, DivC, AddV, SubV, MulV};
constexpr int kFusingCount = sizeof kFusing / sizeof kFusing[0];

int FusingIndex(std::uint32_t code) {
    for (int i = 0; i < kFusingCount; ++i) {
        if (kFusing[i] == code) {
            return i;
        }
    }
    return -1;
}

// What a cell may hold, and what a guarded operation's result is checked to be: zero or a
// magnitude within [2^-128, 2^128].
constexpr int kClass = 128;

// Zero of either sign, or 2^-128 <= |v| <= 2^128 (NaN and the infinities are outside).
inline bool InClass(double v) {
    constexpr std::uint64_t kLow = std::bit_cast<std::uint64_t>(0x1p-128) << 1;
    constexpr std::uint64_t kHigh = std::bit_cast<std::uint64_t>(0x1p128) << 1;
    const std::uint64_t u = std::bit_cast<std::uint64_t>(v) << 1;
    return (u - kLow <= kHigh - kLow) | (u == 0);
}

// What a value may be: zero (when `zero`), or a magnitude within [2^lo, 2^hi].
struct Range {
    int lo = -kClass;
    int hi = kClass;
    bool zero = true;
    bool nonNegative = false;
};

// Guards of Add and Subtract cannot fire below 2^511 (< L); nor those of Multiply, Divide and
// Square from 2^-510 (> T) to 2^511, where every product and quotient stays a normal double.
bool SumSafe(const Range& r) {
    return r.hi <= 511;
}

bool ProductSafe(const Range& r) {
    return r.lo >= -510 && r.hi <= 511;
}

Range ConstantRange(double c) {
    Range r;
    r.nonNegative = !std::signbit(c);
    if (c == 0.0) {
        r.lo = 0;
        r.hi = 0;
        return r;
    }
    r.zero = false;
    r.lo = std::ilogb(c);
    r.hi = r.lo + 1;
    return r;
}

// A stack entry while the program is translated: a computed value, or a push not carried out yet
// (a constant, or a cell still on top), which the next operation may take as its operand.
struct Entry {
    enum class Kind : std::uint8_t { Value, Constant, Cell };
    Kind kind = Kind::Value;
    double constant = 0.0;
    const double* cell = nullptr;
    Range range;
};

template <double (*Operation)(double, double)>
[[gnu::noinline]] double Outlined(double a, double b) {
    return Operation(a, b);
}

template <double (*Operation)(double)>
[[gnu::noinline]] double Outlined(double x) {
    return Operation(x);
}

[[gnu::noinline]] double OutlinedPower(double a, double b) {
    return MathArithmetic::Power(a, b);
}

double (*BinaryOf(MathInstruction routine))(double, double) {
    using namespace MathArithmetic;
    if (routine == InstrAdd) {
        return Outlined<Add>;
    }
    if (routine == InstrSubtract) {
        return Outlined<Subtract>;
    }
    if (routine == InstrMultiply) {
        return Outlined<Multiply>;
    }
    if (routine == InstrDivide) {
        return Outlined<Divide>;
    }
    if (routine == InstrPower) {
        return OutlinedPower;
    }
    if (routine == InstrRoot) {
        return Outlined<Root>;
    }
    if (routine == InstrPowerOfTen) {
        return Outlined<PowerOfTen>;
    }
    if (routine == InstrAtan2) {
        return Outlined<Atan2>;
    }
    return nullptr;
}

double (*UnaryOf(MathInstruction routine))(double) {
    using namespace MathArithmetic;
    const MathInstruction routines[] = {InstrAbs, InstrNegate, InstrAsin, InstrAcos, InstrAtan, InstrLn,
                                        InstrExp, InstrSin,    InstrTan,  InstrCos,  InstrSqrt, InstrSquare};
    double (*const operations[])(double) = {Outlined<MathArithmetic::Abs>, Outlined<Negate>, Outlined<Asin>,
                                            Outlined<Acos>,                Outlined<Atan>,   Outlined<Ln>,
                                            Outlined<Exp>,                 Outlined<Sin>,    Outlined<Tan>,
                                            Outlined<Cos>,                 Outlined<MathArithmetic::Sqrt>,
                                            Outlined<MathArithmetic::Square>};
    for (std::size_t i = 0; i < sizeof routines / sizeof routines[0]; ++i) {
        if (routines[i] == routine) {
            return operations[i];
        }
    }
    return nullptr;
}

// Translation state: the entries, and the steps written so far.
class Translator {
public:
    explicit Translator(std::vector<Step>& steps) : m_steps(steps) { m_steps.clear(); }

    void Push(Entry entry) {
        // A cell waits only while it is on top: below a new entry it must be in its slot.
        if (!m_stack.empty() && m_stack.back().kind == Entry::Kind::Cell) {
            Materialise(m_stack.back());
        }
        m_stack.push_back(entry);
    }

    bool Binary(MathInstruction routine) {
        if (m_stack.size() < 2) {
            return false;
        }
        Entry b = m_stack.back();
        m_stack.pop_back();
        Entry& a = m_stack.back();
        if (a.kind != Entry::Kind::Value && b.kind != Entry::Kind::Value) {
            // Only a constant waits below another entry: the top goes into its slot and the
            // constant becomes the operand ("2*x" runs as x times 2, the same product).
            Materialise(b);
        }
        if (a.kind == Entry::Kind::Value && b.kind == Entry::Kind::Constant && routine == InstrPower &&
            b.constant == std::trunc(b.constant) && b.constant >= 3.0 && b.constant <= 8.0) {
            const int n = static_cast<int>(b.constant);
            Step step = Make(WholePower, b);
            step.power = n;
            m_steps.push_back(step);
            Range r;
            r.lo = std::min(n * std::max(a.range.lo, -64), -kClass);
            r.hi = std::max(n * std::min(a.range.hi, 64), kClass);
            r.nonNegative = n % 2 == 0 || a.range.nonNegative;
            a.range = r;
            return true;
        }
        const Range& x = a.range;
        const Range& y = b.range;
        Range r;
        bool plain = false;
        Code s = BinaryS;
        Code c = BinaryC;
        Code v = BinaryV;
        Code rc = BinaryR;
        double zero = -0.0;
        if ((routine == InstrAdd || routine == InstrSubtract) && SumSafe(x) && SumSafe(y)) {
            plain = true;
            // A difference of nonzero operands is zero or at least the finer one's last place.
            r.lo = std::min(x.lo, y.lo) - 53;
            r.hi = std::max(x.hi, y.hi) + 1;
            r.nonNegative = routine == InstrAdd && x.nonNegative && y.nonNegative;
            if (routine == InstrAdd) {
                s = AddS, c = AddC, v = AddV, rc = AddC;
            } else {
                s = SubS, c = SubC, v = SubV, rc = SubR;
            }
        } else if (routine == InstrMultiply && ProductSafe(x) && ProductSafe(y)) {
            plain = true;
            r.lo = x.lo + y.lo;
            r.hi = x.hi + y.hi;
            r.zero = x.zero || y.zero;
            r.nonNegative = x.nonNegative && y.nonNegative;
            zero = r.zero ? 0.0 : -0.0;
            s = MulS, c = MulC, v = MulV, rc = MulC;
        } else if (routine == InstrDivide && ProductSafe(x) && ProductSafe(y) &&
                   !(b.kind == Entry::Kind::Constant && y.zero)) {
            // A divisor that may be zero is tested at run time (the guarded value is the error).
            plain = true;
            r.lo = x.lo - y.hi;
            r.hi = x.hi - y.lo;
            r.zero = x.zero;
            r.nonNegative = x.nonNegative && y.nonNegative;
            zero = x.zero ? 0.0 : -0.0;
            s = DivS, c = DivC, v = DivV, rc = DivR;
        }
        Step step;
        if (a.kind == Entry::Kind::Value && b.kind == Entry::Kind::Value) {
            step = Make(s, b);
        } else if (a.kind == Entry::Kind::Value) {
            step = Make(b.kind == Entry::Kind::Constant ? c : v, b);
        } else {
            step = Make(rc, a);  // a constant left operand, the right one computed
        }
        step.zero = zero;
        if (!plain) {
            step.binary = BinaryOf(routine);
            if (step.binary == nullptr) {
                return false;
            }
        }
        m_steps.push_back(step);
        a.kind = Entry::Kind::Value;
        a.range = r;
        return true;
    }

    bool UnaryStep(MathInstruction routine) {
        if (m_stack.empty()) {
            return false;
        }
        Entry& a = m_stack.back();
        Materialise(a);
        Range r = a.range;
        Step step;
        if (routine == InstrNegate && a.range.hi <= 1023) {
            step.code = Neg;
            r.nonNegative = false;
        } else if (routine == InstrAbs) {
            step.code = Abs;
            r.nonNegative = true;
        } else if (routine == InstrSquare && ProductSafe(a.range)) {
            step.code = Square;
            r.lo = 2 * a.range.lo;
            r.hi = 2 * a.range.hi;
            r.nonNegative = true;
        } else if (routine == InstrSqrt && SumSafe(a.range)) {
            step.code = a.range.nonNegative ? SqrtNonNegative : Sqrt;
            r.lo = a.range.lo / 2 - 1;
            r.hi = a.range.hi / 2 + 1;
            r.nonNegative = true;
        } else {
            step.code = Unary;
            step.unary = UnaryOf(routine);
            if (step.unary == nullptr) {
                return false;
            }
            r = Range{};
        }
        m_steps.push_back(step);
        a.range = r;
        return true;
    }

    bool Finish() {
        if (m_stack.size() != 1) {
            return false;
        }
        Materialise(m_stack.back());
        // Every value must be finite on this way: the fully guarded one turns the rest into the
        // error value.
        if (m_stack.back().range.hi > 1023) {
            return false;
        }
        Step end;
        end.code = End;
        m_steps.push_back(end);
        Fuse();
        MathRangeProgram::Link(m_steps);
        return true;
    }

private:
    // A cell's push and the operation by a constant after it become one step, and so do two
    // operations by constants: fewer steps, each still the same operation.
    void Fuse() {
        std::vector<Step> fused;
        for (std::size_t i = 0; i < m_steps.size(); ++i) {
            Step step = m_steps[i];
            const auto fusing = [&](std::size_t k) { return k < m_steps.size() && FusingIndex(m_steps[k].code) >= 0; };
            const auto take = [&](std::size_t k, bool asSecond) {
                const Step& next = m_steps[k];
                const auto index = static_cast<std::uint8_t>(FusingIndex(next.code));
                (asSecond ? step.second : step.first) = index;
                (asSecond ? step.value2 : step.value1) = next.value;
                (asSecond ? step.zero2 : step.zero1) = next.zero;
                (asSecond ? step.cell2 : step.cell1) = next.cell;
            };
            if (step.code == PushCell && i + 1 < m_steps.size() &&
                (m_steps[i + 1].code == Square || m_steps[i + 1].code == WholePower)) {
                const Step& next = m_steps[i + 1];
                step.code = next.code == Square ? CellSquare : CellWholePower;
                step.power = next.power;
                step.value = next.value;
                ++i;
            } else if (StackFusingIndex(step.code) >= 0 && fusing(i + 1)) {
                // The stack operation's own zero goes with it; the constant's operation is second.
                step.first = static_cast<std::uint8_t>(StackFusingIndex(step.code));
                take(i + 1, true);
                step.code = StackThen;
                ++i;
            } else if (step.code == PushCell && fusing(i + 1)) {
                take(i + 1, false);
                step.code = CellThen;
                ++i;
                if (fusing(i + 1)) {
                    take(i + 1, true);
                    step.code = CellPair;
                    ++i;
                }
            } else if (FusingIndex(step.code) >= 0 && fusing(i + 1)) {
                take(i, false);
                take(i + 1, true);
                step.code = Pair;
                ++i;
            }
            fused.push_back(step);
        }
        m_steps.swap(fused);
    }

    static Step Make(Code code, const Entry& operand) {
        Step step;
        step.code = code;
        step.value = operand.constant;
        step.cell = operand.cell;
        return step;
    }

    void Materialise(Entry& e) {
        if (e.kind == Entry::Kind::Value) {
            return;
        }
        m_steps.push_back(Make(e.kind == Entry::Kind::Constant ? PushConstant : PushCell, e));
        e.kind = Entry::Kind::Value;
    }

    std::vector<Step>& m_steps;
    std::vector<Entry> m_stack;
};

bool IsBinaryRoutine(MathInstruction routine) {
    return BinaryOf(routine) != nullptr;
}

}  // namespace

bool MathRangeProgram::Build(const std::vector<MathInstruction>& code, const std::vector<double*>& cells,
                             const std::vector<std::int32_t>& constantIndex, const std::vector<double>& constants,
                             std::vector<Step>& steps) {
    Translator translator(steps);
    std::size_t push = 0;
    for (MathInstruction routine : code) {
        if (routine == InstrNoOp) {
            continue;
        }
        if (routine == InstrPush) {
            if (push >= cells.size()) {
                return false;
            }
            Entry entry;
            const std::int32_t index = constantIndex[push];
            if (index >= 0) {
                entry.kind = Entry::Kind::Constant;
                entry.constant = constants[static_cast<std::size_t>(index)];
                if (!std::isfinite(entry.constant)) {
                    return false;
                }
                entry.range = ConstantRange(entry.constant);
            } else if (cells[push] != nullptr) {
                entry.kind = Entry::Kind::Cell;
                entry.cell = cells[push];
            } else {
                return false;
            }
            ++push;
            translator.Push(entry);
            continue;
        }
        const bool done = IsBinaryRoutine(routine) ? translator.Binary(routine) : translator.UnaryStep(routine);
        if (!done) {
            return false;
        }
    }
    return translator.Finish();
}

// Each step is a routine of its own that ends by jumping to the next one's (a tail call, with the
// top value in a register and no frame of its own): a short program runs as a few instructions per
// operation. Any value outside what the translation assumed leaves for the guarded program.
namespace {

using Runner = MathRangeProgram::Runner;

#define MATH_STEP(name) \
    double name(MathExpression& node, const Step* step, double* below, double top, double second)
// The last step returns the value itself rather than going on to the end step.
#define MATH_NEXT(value)                                         \
    do {                                                         \
        const double next_ = (value);                            \
        if (step[1].run == EndStep) {                            \
            below[1] = next_;                                    \
            return next_;                                        \
        }                                                        \
        return step[1].run(node, step + 1, below, next_, second); \
    } while (false)
// A new top: the old one becomes the second, the old second goes into its slot.
#define MATH_PUSH(value) \
    *++below = second;   \
    return step[1].run(node, step + 1, below, (value), top)
// The second value is taken (as `a`): the one under it comes up from its slot.
#define MATH_TAKE(a)         \
    const double a = second; \
    second = *below--
#define MATH_CELL(name)                \
    const double name = *step->cell;   \
    if (!InClass(name)) [[unlikely]] { \
        return Bail(node);             \
    }

[[gnu::noinline]] double Bail(MathExpression& node) {
    return MathEvaluator::RunGuarded(node);
}

MATH_STEP(EndStep);
MATH_STEP(EndStep) {
    (void)node;
    (void)step;
    (void)second;
    below[1] = top;
    return top;
}
MATH_STEP(PushCellStep) {
    MATH_CELL(v)
    MATH_PUSH(v);
}
MATH_STEP(PushConstantStep) {
    MATH_PUSH(step->value);
}
MATH_STEP(AddSStep) {
    MATH_TAKE(a);
    MATH_NEXT(a + top);
}
MATH_STEP(AddCStep) {
    MATH_NEXT(top + step->value);
}
MATH_STEP(AddVStep) {
    MATH_CELL(v)
    MATH_NEXT(top + v);
}
MATH_STEP(SubSStep) {
    MATH_TAKE(a);
    MATH_NEXT(a - top);
}
MATH_STEP(SubCStep) {
    MATH_NEXT(top - step->value);
}
MATH_STEP(SubVStep) {
    MATH_CELL(v)
    MATH_NEXT(top - v);
}
MATH_STEP(SubRStep) {
    MATH_NEXT(step->value - top);
}
MATH_STEP(MulSStep) {
    MATH_TAKE(a);
    MATH_NEXT(a * top + step->zero);
}
MATH_STEP(MulCStep) {
    MATH_NEXT(top * step->value + step->zero);
}
MATH_STEP(MulVStep) {
    MATH_CELL(v)
    MATH_NEXT(top * v + step->zero);
}
MATH_STEP(DivSStep) {
    if (top == 0.0) [[unlikely]] {
        return Bail(node);
    }
    MATH_TAKE(a);
    MATH_NEXT((a + step->zero) / top);
}
MATH_STEP(DivCStep) {
    MATH_NEXT((top + step->zero) / step->value);
}
MATH_STEP(DivVStep) {
    MATH_CELL(v)
    if (v == 0.0) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT((top + step->zero) / v);
}
MATH_STEP(DivRStep) {
    if (top == 0.0) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT((step->value + step->zero) / top);
}
MATH_STEP(NegStep) {
    MATH_NEXT(-top);
}
MATH_STEP(AbsStep) {
    MATH_NEXT(std::fabs(top));
}
MATH_STEP(SquareStep) {
    MATH_NEXT(top * top);
}
MATH_STEP(SqrtStep) {
    if (top < 0.0) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT(std::sqrt(top));
}
MATH_STEP(SqrtNonNegativeStep) {
    MATH_NEXT(std::sqrt(top));
}
MATH_STEP(PowerStep) {
    const double r = OutlinedPower(top, step->value);
    if (!InClass(r)) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT(r);
}
// Power's own shortcut for a base within 2^±64 and a small whole exponent, else Power itself
// (in a step of its own, so that this one needs no frame).
template <int N>
MATH_STEP(WholePowerStep) {
    const double a = std::fabs(top);
    double r;
    if (!(a >= 0x1p-64 && a <= 0x1p64 && MathArithmetic::ExactWholePower(top, N, r))) [[unlikely]] {
        return PowerStep(node, step, below, top, second);
    }
    MATH_NEXT(r);
}
MATH_STEP(UnaryStep) {
    const double r = step->unary(top);
    if (!InClass(r)) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT(r);
}
MATH_STEP(BinarySStep) {
    MATH_TAKE(a);
    const double r = step->binary(a, top);
    if (!InClass(r)) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT(r);
}
MATH_STEP(BinaryCStep) {
    const double r = step->binary(top, step->value);
    if (!InClass(r)) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT(r);
}
MATH_STEP(BinaryVStep) {
    const double r = step->binary(top, *step->cell);
    if (!InClass(r)) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT(r);
}
MATH_STEP(BinaryRStep) {
    const double r = step->binary(step->value, top);
    if (!InClass(r)) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT(r);
}

// One operation by a constant or a cell, in the order of kFusing; false when the cell is out of
// range (the quotient's divisor is a constant, never zero).
template <int Op>
inline bool Operate(double& top, double c, const double* cell, double zero) {
    if constexpr (Op == 0) {
        top = top + c;
    } else if constexpr (Op == 1) {
        top = top - c;
    } else if constexpr (Op == 2) {
        top = c - top;
    } else if constexpr (Op == 3) {
        top = top * c + zero;
    } else if constexpr (Op == 4) {
        top = (top + zero) / c;
    } else {
        const double v = *cell;
        if (!InClass(v)) [[unlikely]] {
            return false;
        }
        top = Op == 5 ? top + v : Op == 6 ? top - v : top * v + zero;
    }
    return true;
}

template <int A>
MATH_STEP(CellThenStep) {
    MATH_CELL(v)
    double r = v;
    if (!Operate<A>(r, step->value1, step->cell1, step->zero1)) [[unlikely]] {
        return Bail(node);
    }
    MATH_PUSH(r);
}
template <int A, int B>
MATH_STEP(PairStep) {
    if (!(Operate<A>(top, step->value1, step->cell1, step->zero1) &&
          Operate<B>(top, step->value2, step->cell2, step->zero2))) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT(top);
}
template <int A, int B>
MATH_STEP(CellPairStep) {
    MATH_CELL(v)
    double r = v;
    if (!(Operate<A>(r, step->value1, step->cell1, step->zero1) &&
          Operate<B>(r, step->value2, step->cell2, step->zero2))) [[unlikely]] {
        return Bail(node);
    }
    MATH_PUSH(r);
}

// A power by the general routine, called here rather than through the step's pointer.
template <int Form>
MATH_STEP(PowerFormStep) {
    double a = top;
    double b = step->value;
    if constexpr (Form == 0) {
        a = second;
        second = *below--;
        b = top;
    } else if constexpr (Form == 2) {
        b = *step->cell;
    } else if constexpr (Form == 3) {
        a = step->value;
        b = top;
    }
    const double r = MathArithmetic::Power(a, b);
    if (!InClass(r)) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT(r);
}

MATH_STEP(CellSquareStep) {
    MATH_CELL(v)
    MATH_PUSH(v * v);
}
template <int N>
MATH_STEP(CellWholePowerStep) {
    MATH_CELL(v)
    const double a = std::fabs(v);
    double r;
    if (!(a >= 0x1p-64 && a <= 0x1p64 && MathArithmetic::ExactWholePower(v, N, r))) [[unlikely]] {
        *++below = second;
        return PowerStep(node, step, below, v, top);
    }
    MATH_PUSH(r);
}
// The stack's two values by the operation of kStackFusing, then by a constant.
template <int A, int B>
MATH_STEP(StackThenStep) {
    MATH_TAKE(a);
    double r = A == 0 ? a + top : A == 1 ? a - top : a * top + step->zero;
    if (!Operate<B>(r, step->value2, step->cell2, step->zero2)) [[unlikely]] {
        return Bail(node);
    }
    MATH_NEXT(r);
}

#undef MATH_CELL
#undef MATH_TAKE
#undef MATH_PUSH
#undef MATH_NEXT
#undef MATH_STEP

template <std::size_t... I>
constexpr std::array<Runner, sizeof...(I)> StackThenRunners(std::index_sequence<I...>) {
    return {StackThenStep<static_cast<int>(I / kFusingCount), static_cast<int>(I % kFusingCount)>...};
}

template <std::size_t... I>
constexpr std::array<Runner, sizeof...(I)> CellThenRunners(std::index_sequence<I...>) {
    return {CellThenStep<static_cast<int>(I)>...};
}
template <std::size_t... I>
constexpr std::array<Runner, sizeof...(I)> PairRunners(std::index_sequence<I...>) {
    return {PairStep<static_cast<int>(I / kFusingCount), static_cast<int>(I % kFusingCount)>...};
}
template <std::size_t... I>
constexpr std::array<Runner, sizeof...(I)> CellPairRunners(std::index_sequence<I...>) {
    return {CellPairStep<static_cast<int>(I / kFusingCount), static_cast<int>(I % kFusingCount)>...};
}

// In the order of Code.
constexpr Runner kRunners[] = {
    EndStep,  PushCellStep, PushConstantStep, AddSStep,   AddCStep,   AddVStep,   SubSStep,
    SubCStep, SubVStep,     SubRStep,         MulSStep,   MulCStep,   MulVStep,   DivSStep,
    DivCStep, DivVStep,     DivRStep,         NegStep,    AbsStep,    SquareStep, SqrtStep,
    SqrtNonNegativeStep,    PowerStep,        UnaryStep,  BinarySStep, BinaryCStep, BinaryVStep,
    BinaryRStep};
static_assert(sizeof kRunners / sizeof kRunners[0] == kCodeCount);

}  // namespace

double MathRangeProgram::Run(MathExpression& node) {
    const Step* step = node.m_range;
    return step->run(node, step, node.valueStack - 2, 0.0, 0.0);
}

void MathRangeProgram::Link(std::vector<Step>& steps) {
    constexpr Runner kWhole[] = {WholePowerStep<3>, WholePowerStep<4>, WholePowerStep<5>,
                                 WholePowerStep<6>, WholePowerStep<7>, WholePowerStep<8>};
    constexpr auto kCellThen = CellThenRunners(std::make_index_sequence<kFusingCount>{});
    constexpr auto kPair = PairRunners(std::make_index_sequence<kFusingCount * kFusingCount>{});
    constexpr auto kCellPair = CellPairRunners(std::make_index_sequence<kFusingCount * kFusingCount>{});
    constexpr Runner kPowers[] = {PowerFormStep<0>, PowerFormStep<1>, PowerFormStep<2>, PowerFormStep<3>};
    constexpr auto kStackThen = StackThenRunners(std::make_index_sequence<kStackFusingCount * kFusingCount>{});
    constexpr Runner kCellWhole[] = {CellWholePowerStep<3>, CellWholePowerStep<4>, CellWholePowerStep<5>,
                                     CellWholePowerStep<6>, CellWholePowerStep<7>, CellWholePowerStep<8>};
    for (Step& step : steps) {
        const std::size_t pair = static_cast<std::size_t>(step.first) * kFusingCount + step.second;
        switch (step.code) {
            case WholePower: step.run = kWhole[step.power - 3]; break;
            case CellThen: step.run = kCellThen[step.first]; break;
            case Pair: step.run = kPair[pair]; break;
            case CellPair: step.run = kCellPair[pair]; break;
            case CellSquare: step.run = CellSquareStep; break;
            case CellWholePower: step.run = kCellWhole[step.power - 3]; break;
            case StackThen: step.run = kStackThen[pair]; break;
            case BinaryS:
            case BinaryC:
            case BinaryV:
            case BinaryR:
                step.run = step.binary != OutlinedPower ? kRunners[step.code] : kPowers[step.code - BinaryS];
                break;
            default: step.run = kRunners[step.code]; break;
        }
    }
}
