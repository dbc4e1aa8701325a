#include "mathparser/MathChain.h"

#include <array>
#include <bit>
#include <cmath>
#include <tuple>
#include <utility>

#include "mathparser/MathArithmetic.h"
#include "mathparser/MathExpression.h"

namespace {

using MathArithmetic::E;
using Link = MathChain::Link;
using Join = MathChain::Join;
using Side = MathChain::Side;

// T <= |c| <= L, NaN excluded: positive doubles order as their bits do, so one unsigned
// comparison of the magnitude's bits does (a value below T wraps round to a huge difference).
bool InRange(double c) {
    constexpr std::uint64_t kMagnitude = 0x7fffffffffffffffULL;
    const std::uint64_t t = std::bit_cast<std::uint64_t>(MathArithmetic::T);
    const std::uint64_t l = std::bit_cast<std::uint64_t>(MathArithmetic::L);
    return (std::bit_cast<std::uint64_t>(c) & kMagnitude) - t <= l - t;
}

// One link on the way where no guard of its instruction can fire (the constant's own guards were
// settled when the chain was made): false, v untouched, when a guard might. Within those bounds
// every result is finite (|v + c| <= 2L, |v × c| <= L², |v / c| <= L / T, |v^4| <= 2^256), so a
// program that stays on this way needs no final check.
template <Link K>
inline bool Unguarded(double& v, double c) {
    using namespace MathArithmetic;
    if constexpr (K == MathChain::Cube || K == MathChain::FourthPower) {
        // Power's own shortcut: a base within 2^±64 whose power is exact.
        const double a = std::fabs(v);
        double r;
        if (!(a >= 0x1p-64 && a <= 0x1p64 && ExactWholePower(v, K == MathChain::Cube ? 3 : 4, r))) {
            return false;
        }
        v = r;
    } else if constexpr (K == MathChain::AddConstant || K == MathChain::SubtractFromConstant || K == MathChain::Negate) {
        if (!(std::fabs(v) <= L)) {
            return false;
        }
        v = K == MathChain::AddConstant ? v + c : K == MathChain::SubtractFromConstant ? c - v : -v;
    } else {
        if (!InRange(v)) {
            return false;
        }
        if constexpr (K == MathChain::MultiplyByConstant) {
            v = v * c;
        } else if constexpr (K == MathChain::DivideByConstant) {
            v = v / c;
        } else if constexpr (K == MathChain::DivideConstant) {
            v = c / v;
        } else {
            v = v * v;
        }
    }
    return true;
}

// One link by its instruction's own operation, guards and all.
template <Link K>
inline double Guarded(double v, double c) {
    using namespace MathArithmetic;
    if constexpr (K == MathChain::AddConstant) {
        return Add(v, c);
    } else if constexpr (K == MathChain::SubtractFromConstant) {
        return Subtract(c, v);
    } else if constexpr (K == MathChain::MultiplyByConstant) {
        return Multiply(v, c);
    } else if constexpr (K == MathChain::DivideByConstant) {
        return Divide(v, c);
    } else if constexpr (K == MathChain::DivideConstant) {
        return Divide(c, v);
    } else if constexpr (K == MathChain::Square) {
        return MathArithmetic::Square(v);
    } else if constexpr (K == MathChain::Cube || K == MathChain::FourthPower) {
        return Power(v, K == MathChain::Cube ? 3.0 : 4.0);
    } else {
        return MathArithmetic::Negate(v);
    }
}

template <Join J>
inline bool UnguardedJoin(double a, double b, double& r) {
    if constexpr (J == MathChain::Add || J == MathChain::Subtract) {
        if (!(std::fabs(a) <= MathArithmetic::L && std::fabs(b) <= MathArithmetic::L)) {
            return false;
        }
        r = J == MathChain::Add ? a + b : a - b;
    } else {
        if (!(InRange(a) && InRange(b))) {
            return false;
        }
        r = J == MathChain::Multiply ? a * b : a / b;
    }
    return true;
}

template <Join J>
inline double GuardedJoin(double a, double b) {
    using namespace MathArithmetic;
    if constexpr (J == MathChain::Add) {
        return Add(a, b);
    } else if constexpr (J == MathChain::Subtract) {
        return Subtract(a, b);
    } else if constexpr (J == MathChain::Multiply) {
        return Multiply(a, b);
    } else {
        return Divide(a, b);
    }
}

// The operations of one chain, as a type.
template <Link... Links>
struct Form {};

template <Link... Links>
inline bool UnguardedSide(const Side& side, double& v, Form<Links...>) {
    v = *side.head;
    int i = 0;
    return (Unguarded<Links>(v, side.constants[i++]) && ...);
}

template <Link... Links>
inline double GuardedSide(const Side& side, Form<Links...>) {
    double v = *side.head;
    int i = 0;
    ((v = Guarded<Links>(v, side.constants[i++])), ...);
    return v;
}

// The whole program again from the cells (nothing can have changed them), every operation
// guarded: the rare way, kept out of the straight routines so that they save no registers for it.
// Both leave the value where the general evaluator would: in the stack's first slot.
template <class Chain>
[[gnu::noinline, gnu::cold]] double ChainGuarded(const MathChain& chain, double* stack) {
    const double v = GuardedSide(chain.sides[0], Chain{});
    stack[0] = v;
    return std::isfinite(v) ? v : E;
}

template <Join J, class Left, class Right>
[[gnu::noinline, gnu::cold]] double JoinGuarded(const MathChain& chain, double* stack) {
    const double a = GuardedSide(chain.sides[0], Left{});
    const double b = GuardedSide(chain.sides[1], Right{});
    const double v = GuardedJoin<J>(a, b);
    stack[0] = v;
    return std::isfinite(v) ? v : E;
}

bool IsBinary(MathInstruction routine) {
    return routine == InstrAdd || routine == InstrSubtract || routine == InstrMultiply || routine == InstrDivide;
}

Join JoinOf(MathInstruction routine) {
    return routine == InstrAdd        ? MathChain::Add
           : routine == InstrSubtract ? MathChain::Subtract
           : routine == InstrMultiply ? MathChain::Multiply
                                      : MathChain::Divide;
}

// The link of a two-operand instruction between a chain's value and the constant c, the chain on
// the left or on the right; false when no link gives that instruction's value.
bool LinkOf(MathInstruction routine, bool chainOnLeft, double c, Link& link, double& constant) {
    constant = c;
    if (routine == InstrAdd || routine == InstrSubtract) {
        if (!(std::fabs(c) <= MathArithmetic::L)) {
            return false;
        }
        if (routine == InstrAdd) {
            link = MathChain::AddConstant;
        } else if (chainOnLeft) {
            // v - c is v + (-c), exactly, signed zeros included.
            link = MathChain::AddConstant;
            constant = -c;
        } else {
            link = MathChain::SubtractFromConstant;
        }
        return true;
    }
    // Outside [T, L] a constant factor or divisor settles the value alone (0 × E is 0, E × 0 is E).
    if (!InRange(c)) {
        return false;
    }
    if (routine == InstrMultiply) {
        link = MathChain::MultiplyByConstant;
    } else {
        link = chainOnLeft ? MathChain::DivideByConstant : MathChain::DivideConstant;
    }
    return true;
}

// The chains a join has routines for: no operation, one of six, or the two orders of a product
// and a sum by constants ("2*x+3", "(x+1)*3").
using JoinForms = std::tuple<Form<>, Form<MathChain::AddConstant>, Form<MathChain::SubtractFromConstant>,
                             Form<MathChain::MultiplyByConstant>, Form<MathChain::DivideByConstant>,
                             Form<MathChain::Square>, Form<MathChain::MultiplyByConstant, MathChain::AddConstant>,
                             Form<MathChain::AddConstant, MathChain::MultiplyByConstant>>;
constexpr std::size_t kJoinForms = std::tuple_size_v<JoinForms>;

// The index of a chain's operations among JoinForms, or -1.
int JoinFormOf(const Side& side) {
    const Link* l = side.links;
    switch (side.count) {
        case 0: return 0;
        case 1:
            switch (l[0]) {
                case MathChain::AddConstant: return 1;
                case MathChain::SubtractFromConstant: return 2;
                case MathChain::MultiplyByConstant: return 3;
                case MathChain::DivideByConstant: return 4;
                case MathChain::Square: return 5;
                case MathChain::DivideConstant:
                case MathChain::Negate:
                case MathChain::Cube:
                case MathChain::FourthPower:
                case MathChain::kLinkCount: return -1;
            }
            return -1;
        case 2:
            if (l[0] == MathChain::MultiplyByConstant && l[1] == MathChain::AddConstant) {
                return 6;
            }
            return l[0] == MathChain::AddConstant && l[1] == MathChain::MultiplyByConstant ? 7 : -1;
        default: return -1;
    }
}

}  // namespace

bool MathChain::Recognise(const std::vector<MathInstruction>& code, const std::vector<double*>& cells,
                          const std::vector<std::int32_t>& constantIndex, const std::vector<double>& constants,
                          MathChain& chain, Runner& runner) {
    // Two cells' pushes, two links per side and the join: the longest program of either shape.
    if (code.empty() || code.size() > 2 * (1 + 2 * 2) + 1) {
        return false;
    }
    MathChain made;
    // The stack as the program would leave it: constants and chains (a side's index), or the join.
    enum class Kind : std::uint8_t { Constant, Chain, Joined };
    struct Slot {
        Kind kind;
        int side;
        double constant;
    };
    std::array<Slot, 8> stack{};
    std::size_t depth = 0;
    std::size_t push = 0;
    for (MathInstruction routine : code) {
        if (routine == InstrPush) {
            if (push >= cells.size() || depth == stack.size()) {
                return false;
            }
            const std::int32_t index = constantIndex[push];
            if (index >= 0) {
                stack[depth++] = Slot{Kind::Constant, -1, constants[static_cast<std::size_t>(index)]};
            } else {
                if (made.sideCount == 2 || cells[push] == nullptr) {
                    return false;
                }
                made.sides[made.sideCount].head = cells[push];
                stack[depth++] = Slot{Kind::Chain, made.sideCount++, 0.0};
            }
            ++push;
            continue;
        }
        Link link;
        double constant = 0.0;
        int side = -1;
        if (IsBinary(routine)) {
            if (depth < 2) {
                return false;
            }
            const Slot& a = stack[depth - 2];
            const Slot& b = stack[depth - 1];
            if (a.kind == Kind::Chain && b.kind == Kind::Chain) {
                made.join = JoinOf(routine);
                --depth;
                stack[depth - 1] = Slot{Kind::Joined, -1, 0.0};
                continue;
            }
            const bool chainOnLeft = a.kind == Kind::Chain && b.kind == Kind::Constant;
            if (!chainOnLeft && !(a.kind == Kind::Constant && b.kind == Kind::Chain)) {
                return false;
            }
            side = chainOnLeft ? a.side : b.side;
            if (!LinkOf(routine, chainOnLeft, chainOnLeft ? b.constant : a.constant, link, constant)) {
                return false;
            }
            --depth;
            stack[depth - 1] = Slot{Kind::Chain, side, 0.0};
        } else if (routine == InstrPower) {
            // A power by the constant 3 or 4 of a chain.
            if (depth < 2 || stack[depth - 1].kind != Kind::Constant || stack[depth - 2].kind != Kind::Chain ||
                !(stack[depth - 1].constant == 3.0 || stack[depth - 1].constant == 4.0)) {
                return false;
            }
            link = stack[depth - 1].constant == 3.0 ? Cube : FourthPower;
            --depth;
            side = stack[depth - 1].side;
        } else if (routine == InstrSquare || routine == InstrNegate) {
            if (depth < 1 || stack[depth - 1].kind != Kind::Chain) {
                return false;
            }
            side = stack[depth - 1].side;
            link = routine == InstrSquare ? Square : Negate;
        } else {
            return false;
        }
        Side& s = made.sides[side];
        if (s.count == kMaxLinks) {
            return false;
        }
        s.links[s.count] = link;
        s.constants[s.count] = constant;
        ++s.count;
    }
    if (depth != 1) {
        return false;
    }
    // A lone cell keeps the general push routine.
    const bool lone = stack[0].kind == Kind::Chain && made.sideCount == 1 && made.sides[0].count > 0;
    const bool joined = stack[0].kind == Kind::Joined && made.sideCount == 2;
    if (!lone && !joined) {
        return false;
    }
    const Runner found = RunnerFor(made);
    if (found == nullptr) {
        return false;
    }
    chain = made;
    runner = found;
    return true;
}

template <MathChain::Link... Links>
double MathChain::Run(MathExpression& node) {
    const MathChain& chain = *node.m_chain;
    double v;
    if (UnguardedSide(chain.sides[0], v, Form<Links...>{})) [[likely]] {
        node.valueStack[0] = v;
        return v;
    }
    return ChainGuarded<Form<Links...>>(chain, node.valueStack);
}

template <MathChain::Join J, class Left, class Right>
double MathChain::RunJoin(MathExpression& node) {
    const MathChain& chain = *node.m_chain;
    double a;
    double b;
    double v;
    if (UnguardedSide(chain.sides[0], a, Left{}) && UnguardedSide(chain.sides[1], b, Right{}) &&
        UnguardedJoin<J>(a, b, v)) [[likely]] {
        node.valueStack[0] = v;
        return v;
    }
    return JoinGuarded<J, Left, Right>(chain, node.valueStack);
}

MathChain::Runner MathChain::RunnerFor(const MathChain& made) {
    constexpr std::size_t n = kLinkCount;
    // A lone chain: three links of the four constant operations, one or two of any kind.
    constexpr std::size_t m = 4;
    static constexpr auto kOne = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Runner, sizeof...(I)>{&Run<static_cast<Link>(I)>...};
    }(std::make_index_sequence<n>{});
    static constexpr auto kTwo = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Runner, sizeof...(I)>{&Run<static_cast<Link>(I / n), static_cast<Link>(I % n)>...};
    }(std::make_index_sequence<n * n>{});
    static constexpr auto kThree = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Runner, sizeof...(I)>{
            &Run<static_cast<Link>(I / (m * m)), static_cast<Link>(I / m % m), static_cast<Link>(I % m)>...};
    }(std::make_index_sequence<m * m * m>{});
    constexpr std::size_t f = kJoinForms;
    static constexpr auto kJoins = []<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<Runner, sizeof...(I)>{
            &RunJoin<static_cast<Join>(I / (f * f)), std::tuple_element_t<I / f % f, JoinForms>,
                     std::tuple_element_t<I % f, JoinForms>>...};
    }(std::make_index_sequence<kJoinCount * f * f>{});

    if (made.sideCount == 2) {
        const int left = JoinFormOf(made.sides[0]);
        const int right = JoinFormOf(made.sides[1]);
        if (left < 0 || right < 0) {
            return nullptr;
        }
        return kJoins[(static_cast<std::size_t>(made.join) * f + static_cast<std::size_t>(left)) * f +
                      static_cast<std::size_t>(right)];
    }
    const Side& side = made.sides[0];
    const std::size_t a = side.links[0], b = side.links[1], c = side.links[2];
    switch (side.count) {
        case 1: return kOne[a];
        case 2: return kTwo[a * n + b];
        case 3: return a < m && b < m && c < m ? kThree[(a * m + b) * m + c] : nullptr;
        default: return nullptr;
    }
}
