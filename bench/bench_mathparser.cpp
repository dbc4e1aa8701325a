// Our expression library against muParser 2.3 and fparser 4.5 on the same formulas (twenty of every
// kind, then short ones of one to three operations), each written in the library's own syntax:
//   eval/<library>/<n>   a compiled expression with two variables, evaluated (muParser is the goal)
//   eval/pair/<n>        ours and muParser in alternating batches of the same run, so that a change
//                        of the machine's speed falls on both; the table's eval ratio is the median
//                        of the batches' ratios
//   eval/random          200 short texts of a seeded generator (one to five operations over x, y and
//                        constants), each in alternating batches against muParser as eval/pair does;
//                        counters: the worst and the median of the texts' ratios, whose worst ten
//                        are listed after the table
//   parse/<library>/<n>  what the runtime does for every parameter: construct from a text with
//                        numbers only, evaluate once, destroy (fparser is the goal)
// After the runs a table gives, per formula, our time divided by the other library's.

#include <benchmark/benchmark.h>
#include <fparser.hh>
#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/ShortTextGenerator.h"
#include "mathparser/MathExpression.h"
#include "mathparser/MathVariable.h"

namespace {

// One formula in three spellings, because the libraries differ in syntax: the natural logarithm is
// "log" for ours and fparser but "ln" for muParser. The kind is only the label of the table's row.
struct Formula {
    const char* kind;
    const char* ours;
    const char* muparser;
    const char* fparser;
};

// {x} and {y} stand for the variables, or for the numbers the runtime would have substituted.
const Formula kFormulas[] = {
    {"sum", "{x}+{y}", "{x}+{y}", "{x}+{y}"},
    {"sum", "1+{x}+2+{y}+3", "1+{x}+2+{y}+3", "1+{x}+2+{y}+3"},
    {"sum", "{x}-{y}+4.5-1", "{x}-{y}+4.5-1", "{x}-{y}+4.5-1"},
    {"product of sums", "({x}+1)*({y}+2)", "({x}+1)*({y}+2)", "({x}+1)*({y}+2)"},
    {"product of sums", "({x}+{y})*({x}-{y})*(2+{y})", "({x}+{y})*({x}-{y})*(2+{y})", "({x}+{y})*({x}-{y})*(2+{y})"},
    {"product of sums", "({x}*2+3)/({y}+4)", "({x}*2+3)/({y}+4)", "({x}*2+3)/({y}+4)"},
    {"power", "{x}^2", "{x}^2", "{x}^2"},
    {"power", "({x}+1)^3+{y}^2", "({x}+1)^3+{y}^2", "({x}+1)^3+{y}^2"},
    {"power", "2^({x}*{y})", "2^({x}*{y})", "2^({x}*{y})"},
    {"trigonometry", "sin({x})", "sin({x})", "sin({x})"},
    {"trigonometry", "sin({x})*cos({y})+tan({y})", "sin({x})*cos({y})+tan({y})", "sin({x})*cos({y})+tan({y})"},
    {"trigonometry", "sin({x})^2+cos({x})^2", "sin({x})^2+cos({x})^2", "sin({x})^2+cos({x})^2"},
    {"trigonometry", "atan({y}/{x})+asin({y})", "atan({y}/{x})+asin({y})", "atan({y}/{x})+asin({y})"},
    {"nested", "sqrt(abs(sin({x})-cos({y})))", "sqrt(abs(sin({x})-cos({y})))", "sqrt(abs(sin({x})-cos({y})))"},
    {"nested", "exp(sqrt({x}+{y}))", "exp(sqrt({x}+{y}))", "exp(sqrt({x}+{y}))"},
    {"nested", "log(1+exp(-{x}))", "ln(1+exp(-{x}))", "log(1+exp(-{x}))"},
    {"nested", "sqrt(sin({x})*sin({x})+cos({y})*cos({y}))", "sqrt(sin({x})*sin({x})+cos({y})*cos({y}))",
     "sqrt(sin({x})*sin({x})+cos({y})*cos({y}))"},
    {"mix", "{x}*{x}*0.5+sin({y}*3.14159)-sqrt(abs({x}-{y}))/2+exp(-{y})",
     "{x}*{x}*0.5+sin({y}*3.14159)-sqrt(abs({x}-{y}))/2+exp(-{y})",
     "{x}*{x}*0.5+sin({y}*3.14159)-sqrt(abs({x}-{y}))/2+exp(-{y})"},
    {"mix", "(({x}+1)*({y}-2)+3)/(sin({x})+2)-cos({y}*{x})^2+log({x}+5)",
     "(({x}+1)*({y}-2)+3)/(sin({x})+2)-cos({y}*{x})^2+ln({x}+5)",
     "(({x}+1)*({y}-2)+3)/(sin({x})+2)-cos({y}*{x})^2+log({x}+5)"},
    {"mix", "abs({x}-{y})*2.5+sqrt({x}^2+{y}^2)-atan({x})*exp({y}/4)",
     "abs({x}-{y})*2.5+sqrt({x}^2+{y}^2)-atan({x})*exp({y}/4)",
     "abs({x}-{y})*2.5+sqrt({x}^2+{y}^2)-atan({x})*exp({y}/4)"},
    // Short texts, where what an evaluation pays besides its operations shows most.
    {"short: a*x+b*y", "2*{x}+3*{y}", "2*{x}+3*{y}", "2*{x}+3*{y}"},
    {"short: a*x+b*y", "{x}*0.5-{y}*4", "{x}*0.5-{y}*4", "{x}*0.5-{y}*4"},
    {"short: a*x+b", "3*{x}+2", "3*{x}+2", "3*{x}+2"},
    {"short: a*x+b", "1.5-{x}*2", "1.5-{x}*2", "1.5-{x}*2"},
    {"short: (x+a)*b", "({x}+1)*3", "({x}+1)*3", "({x}+1)*3"},
    {"short: (x+a)*b", "2*({x}-{y})", "2*({x}-{y})", "2*({x}-{y})"},
    {"short: (x+a)*b", "({x}-4)/2", "({x}-4)/2", "({x}-4)/2"},
    {"short: x+a", "{x}+1", "{x}+1", "{x}+1"},
    {"short: x+a", "{y}-2.5", "{y}-2.5", "{y}-2.5"},
    {"short: x+a", "10+{x}", "10+{x}", "10+{x}"},
    {"short: x*a", "{x}*4", "{x}*4", "{x}*4"},
    {"short: sqrt(x^2+y^2)", "sqrt({x}^2+{y}^2)", "sqrt({x}^2+{y}^2)", "sqrt({x}^2+{y}^2)"},
    {"short: sqrt(x^2+y^2)", "sqrt(({x}-1)^2+({y}+2)^2)", "sqrt(({x}-1)^2+({y}+2)^2)", "sqrt(({x}-1)^2+({y}+2)^2)"},
    {"short: sqrt(x^2+y^2)", "sqrt({x}^2+9)", "sqrt({x}^2+9)", "sqrt({x}^2+9)"},
    {"short: x", "{x}", "{x}", "{x}"},
    // Shapes where muParser's own compile-time algebra (products by constants folded, sums of
    // constants gathered, small whole powers as products) saves it most.
    {"short: chain", "(({x}+1)*3-2)*0.5+7", "(({x}+1)*3-2)*0.5+7", "(({x}+1)*3-2)*0.5+7"},
    {"short: a*x+b*x+c", "2*{x}+3*{x}+1", "2*{x}+3*{x}+1", "2*{x}+3*{x}+1"},
    {"short: x^n", "{x}^3", "{x}^3", "{x}^3"},
    {"short: x^n", "{y}^4", "{y}^4", "{y}^4"},
    {"short: (x+y)^2", "({x}+{y})^2", "({x}+{y})^2", "({x}+{y})^2"},
    {"short: f(x)+a", "sin({x})+1", "sin({x})+1", "sin({x})+1"},
    {"short: f(x)*a+y", "sqrt({x})*2+{y}", "sqrt({x})*2+{y}", "sqrt({x})*2+{y}"},
    {"short: x*y+a", "{x}*{y}+1", "{x}*{y}+1", "{x}*{y}+1"},
    {"short: f(x-y)/a", "abs({x}-{y})/2", "abs({x}-{y})/2", "abs({x}-{y})/2"},
    {"short: x/y-a", "{x}/{y}-3", "{x}/{y}-3", "{x}/{y}-3"},
};
// A formula's position in the array gives its benchmark number, so one inserted in the middle
// renumbers those after it.
constexpr int kCount = static_cast<int>(sizeof kFormulas / sizeof kFormulas[0]);
// kX and kY must stay equal to the literals "1.5" and "0.25" that the parse benchmarks put in the
// texts; CheckAgreement compares both forms and stops the program when they differ. The values
// also have to suit every formula: asin({y}) needs y between -1 and 1, and {y}/{x} needs x other
// than 0.
constexpr double kX = 1.5;
constexpr double kY = 0.25;

// Replaces every {x}, then every {y}: "{x}^2+{y}^2" with "1.5" and "0.25" becomes "1.5^2+0.25^2".
std::string Fill(const char* pattern, const char* x, const char* y) {
    std::string text = pattern;
    // Each search starts again at the beginning of the text, so a replacement that itself held the
    // placeholder would keep the loop from ending.
    for (std::size_t at; (at = text.find("{x}")) != std::string::npos;) {
        text.replace(at, 3, x);
    }
    for (std::size_t at; (at = text.find("{y}")) != std::string::npos;) {
        text.replace(at, 3, y);
    }
    return text;
}

// Registration and the table both build their names here, which is what lets Finalize find a
// result again. The index counts from 0 and the name from 1, so ("eval", "ours", 0) gives
// "eval/ours/01".
std::string Name(const char* group, const char* library, int i) {
    char name[64];
    std::snprintf(name, sizeof name, "%s/%s/%02d", group, library, i + 1);
    return name;
}

// The expression is built once outside the loop, so only evaluation is timed. The variables are
// bound to the addresses of x and y, which therefore have to outlive the expression.
void EvalOurs(benchmark::State& state, int i) {
    double x = kX, y = kY;
    MathVariable vx("x", &x), vy("y", &y);
    MathVariable* variables[] = {&vx, &vy};
    const std::string text = Fill(kFormulas[i].ours, "x", "y");
    MathExpression expression(text.c_str(), 2, variables, 0, nullptr);
    for (auto _ : state) {
        // Makes the compiler assume that x may have changed, so an evaluation can't be reused from
        // the previous iteration; the second call keeps the result from being dropped as unused.
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(expression.Evaluate());
    }
}

void EvalMuparser(benchmark::State& state, int i) {
    double x = kX, y = kY;
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.SetExpr(Fill(kFormulas[i].muparser, "x", "y"));
    // muParser translates its text on the first Eval and runs the stored bytecode afterwards. This
    // call keeps that translation out of the timed loop.
    parser.Eval();
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(parser.Eval());
    }
}

// Alternating batches, each library first in every other one; counters in nanoseconds.
void EvalPair(benchmark::State& state, int i) {
    using Clock = std::chrono::steady_clock;
    // Both libraries read the same two doubles, so they work on identical input.
    double x = kX, y = kY;
    MathVariable vx("x", &x), vy("y", &y);
    MathVariable* variables[] = {&vx, &vy};
    const std::string text = Fill(kFormulas[i].ours, "x", "y");
    MathExpression expression(text.c_str(), 2, variables, 0, nullptr);
    mu::Parser parser;
    parser.DefineVar("x", &x);
    parser.DefineVar("y", &y);
    parser.SetExpr(Fill(kFormulas[i].muparser, "x", "y"));
    parser.Eval();
    // The clock is read twice per batch, and 200 evaluations spread that cost thinly over each
    // one.
    constexpr int kBatch = 200;
    // Returns the nanoseconds of a whole batch, not of one evaluation. Both libraries go through
    // this same loop, so its overhead falls on both sides of the ratio.
    auto timed = [&](auto evaluate) {
        const auto start = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(evaluate());
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    };
    auto ours = [&] { return timed([&] { return expression.Evaluate(); }); };
    auto theirs = [&] { return timed([&] { return parser.Eval(); }); };
    // One ratio per iteration, taken from two neighbouring batches. A slow moment of the machine
    // then spoils a few ratios, which the median ignores, instead of shifting the result.
    std::vector<double> ratios;
    double oursTotal = 0, theirsTotal = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        double a, b;
        if (oursFirst) {
            a = ours();
            b = theirs();
        } else {
            b = theirs();
            a = ours();
        }
        // Swapping the order each time keeps either library from always gaining or losing by
        // running second.
        oursFirst = !oursFirst;
        ratios.push_back(a / b);
        oursTotal += a;
        theirsTotal += b;
    }
    // With no batch measured there is no middle element to read and no count to divide by, so the
    // counters are left unset.
    if (ratios.empty()) {
        return;
    }
    std::sort(ratios.begin(), ratios.end());
    // The totals cover whole batches: 1000 iterations make 200,000 evaluations, and the division
    // turns the sums into nanoseconds per evaluation.
    const double evaluations = static_cast<double>(ratios.size()) * kBatch;
    // Takes the element at half the size: the third of five, and for an even count the upper of
    // the two middle ones, such as the third of four.
    state.counters["ratio"] = ratios[ratios.size() / 2];
    state.counters["ours_ns"] = oursTotal / evaluations;
    state.counters["muparser_ns"] = theirsTotal / evaluations;
}

// The generated texts that both libraries evaluate to the same finite value at (kX, kY).
std::vector<std::string> RandomTexts() {
    constexpr int kTexts = 200;
    // The fixed seed starts the generator the same way in every run of the program, so results can
    // be compared between runs.
    ShortTextGenerator generator(27u);
    std::vector<std::string> texts;
    // Rejected texts are replaced by further ones until 200 have passed. Nothing filters repeats,
    // so a text that the generator gives twice counts twice.
    while (static_cast<int>(texts.size()) < kTexts) {
        const std::string text = generator.Next();
        double x = kX, y = kY;
        MathVariable vx("x", &x), vy("y", &y);
        MathVariable* variables[] = {&vx, &vy};
        MathExpression ours(text.c_str(), 2, variables, 0, nullptr);
        mu::Parser mu;
        mu.DefineVar("x", &x);
        mu.DefineVar("y", &y);
        mu.SetExpr(text);
        const double a = ours.Evaluate(), b = mu.Eval();
        // The tolerance grows with the value: for a result of 99 the two may differ by 1e-12 * 100
        // = 1e-10, and near zero by about 1e-12. A NaN from our side fails the comparison and
        // drops the text.
        if (std::isfinite(b) && a != MathExpression::kErrorValue && std::fabs(a - b) <= 1e-12 * (std::fabs(a) + 1.0)) {
            texts.push_back(text);
        }
    }
    return texts;
}

// Per generated text, every batch ratio of every run.
std::vector<std::vector<double>>& RandomRatios() {
    // Shared state between EvalRandom, which appends to it, and PrintRandom, which reads it after
    // the runs. Entry i belongs to text i of RandomSet.
    static std::vector<std::vector<double>> ratios;
    return ratios;
}

const std::vector<std::string>& RandomSet() {
    // Built on the first call and kept, so the texts are generated at most once and their indexes
    // stay valid for RandomRatios in every repetition.
    static const std::vector<std::string> texts = RandomTexts();
    return texts;
}

// Takes its own copy because it sorts: callers pass vectors whose order or later use must not
// change. An empty vector gives 0, and an even count gives the upper middle value.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Compiles all texts for both libraries first, then measures them pass by pass. The counters
// describe this call alone, while the ratios are also added to RandomRatios for the list printed
// at the end.
void EvalRandom(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::vector<std::string>& texts = RandomSet();
    const std::size_t n = texts.size();
    double x = kX, y = kY;
    MathVariable vx("x", &x), vy("y", &y);
    // Declared before the two vectors of compiled expressions, so x, y, the variables and this
    // array are destroyed after everything that was built from them.
    MathVariable* variables[] = {&vx, &vy};
    std::vector<std::unique_ptr<MathExpression>> ours;
    std::vector<std::unique_ptr<mu::Parser>> theirs;
    for (const std::string& text : texts) {
        ours.push_back(std::make_unique<MathExpression>(text.c_str(), 2, variables, 0, nullptr));
        theirs.push_back(std::make_unique<mu::Parser>());
        theirs.back()->DefineVar("x", &x);
        theirs.back()->DefineVar("y", &y);
        theirs.back()->SetExpr(text);
        // Evaluated once here so that muParser's translation of the text happens before the
        // timing.
        theirs.back()->Eval();
    }
    std::vector<std::vector<double>>& ratios = RandomRatios();
    // The library calls this function several times, to find an iteration count and for each
    // repetition. Resizing to the same n keeps what earlier calls stored.
    ratios.resize(n);
    constexpr int kBatch = 100;
    auto timed = [&](auto evaluate) {
        const auto start = Clock::now();
        for (int k = 0; k < kBatch; ++k) {
            benchmark::DoNotOptimize(x);
            benchmark::DoNotOptimize(evaluate());
        }
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    };
    bool oursFirst = true;
    std::vector<std::vector<double>> own(n);
    for (auto _ : state) {
        // One benchmark iteration covers every text: 200 texts, two libraries and batches of 100
        // make 40,000 evaluations. The time the console shows for eval/random is for that whole
        // pass, so only the counters are ratios.
        for (std::size_t i = 0; i < n; ++i) {
            MathExpression& e = *ours[i];
            mu::Parser& p = *theirs[i];
            double a, b;
            if (oursFirst) {
                a = timed([&] { return e.Evaluate(); });
                b = timed([&] { return p.Eval(); });
            } else {
                b = timed([&] { return p.Eval(); });
                a = timed([&] { return e.Evaluate(); });
            }
            own[i].push_back(a / b);
        }
        // The order changes once per pass, not per text, so each text sees both orders in turn.
        oursFirst = !oursFirst;
    }
    std::vector<double> medians;
    for (std::size_t i = 0; i < n; ++i) {
        // Appends instead of replacing, so the final list rests on the batches of all calls.
        ratios[i].insert(ratios[i].end(), own[i].begin(), own[i].end());
        medians.push_back(Median(own[i]));
    }
    std::sort(medians.begin(), medians.end());
    if (!medians.empty()) {
        // A ratio is our time over muParser's, so the largest median is the text where we compare
        // worst.
        state.counters["worst"] = medians.back();
        state.counters["median"] = medians[medians.size() / 2];
    }
}

void EvalFparser(benchmark::State& state, int i) {
    // The order has to match the variable list "x,y" given to Parse, since fparser takes its
    // values by position.
    double values[] = {kX, kY};
    FunctionParser parser;
    parser.Parse(Fill(kFormulas[i].fparser, "x", "y"), "x,y");
    for (auto _ : state) {
        benchmark::DoNotOptimize(values);
        benchmark::DoNotOptimize(parser.Eval(values));
    }
}

// The text is prepared outside the loop. Construction, one evaluation and the destructor at the
// end of the body are all inside it, so all three are timed.
void ParseOurs(benchmark::State& state, int i) {
    const std::string text = Fill(kFormulas[i].ours, "1.5", "0.25");
    for (auto _ : state) {
        MathExpression expression(text.c_str(), 0, nullptr, 0, nullptr);
        benchmark::DoNotOptimize(expression.Evaluate());
    }
}

void ParseFparser(benchmark::State& state, int i) {
    const std::string text = Fill(kFormulas[i].fparser, "1.5", "0.25");
    for (auto _ : state) {
        FunctionParser parser;
        parser.Parse(text, "");
        // The text holds only numbers, so there are no variable values to pass.
        benchmark::DoNotOptimize(parser.Eval(nullptr));
    }
}

void ParseMuparser(benchmark::State& state, int i) {
    const std::string text = Fill(kFormulas[i].muparser, "1.5", "0.25");
    for (auto _ : state) {
        mu::Parser parser;
        parser.SetExpr(text);
        // SetExpr leaves the translation to the first Eval, so without this call the loop would
        // leave out most of the work it is meant to measure.
        benchmark::DoNotOptimize(parser.Eval());
    }
}

// The formulas must mean the same thing in the three syntaxes.
bool CheckAgreement() {
    // Kept as a flag rather than returning at once, so one run lists every formula that disagrees.
    bool same = true;
    for (int i = 0; i < kCount; ++i) {
        double x = kX, y = kY;
        MathVariable vx("x", &x), vy("y", &y);
        MathVariable* variables[] = {&vx, &vy};
        MathExpression ours(Fill(kFormulas[i].ours, "x", "y").c_str(), 2, variables, 0, nullptr);
        // The same formula with the numbers written into the text, as the parse benchmarks use it,
        // so this covers the literals as well as the syntax.
        MathExpression oursNumbers(Fill(kFormulas[i].ours, "1.5", "0.25").c_str(), 0, nullptr, 0, nullptr);
        mu::Parser mu;
        mu.DefineVar("x", &x);
        mu.DefineVar("y", &y);
        mu.SetExpr(Fill(kFormulas[i].muparser, "x", "y"));
        FunctionParser fp;
        fp.Parse(Fill(kFormulas[i].fparser, "x", "y"), "x,y");
        const double values[] = {kX, kY};
        const double a = ours.Evaluate(), b = oursNumbers.Evaluate(), c = mu.Eval(), d = fp.Eval(values);
        const double scale = std::fabs(a) + 1.0;
        // Everything is compared with our result from variables. For the first formula that is
        // 1.75, so the others may differ by up to 2.75e-12, which leaves room for rounding in
        // another order of operations.
        if (std::fabs(a - b) > 1e-12 * scale || std::fabs(a - c) > 1e-12 * scale || std::fabs(a - d) > 1e-12 * scale) {
            std::fprintf(stderr, "formula %d disagrees: %.17g %.17g %.17g %.17g\n", i + 1, a, b, c, d);
            same = false;
        }
    }
    return same;
}

// Console output as usual, then the ratio table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The median of the repetitions when there are several, else the single run.
    void ReportRuns(const std::vector<Run>& runs) override {
        // Stores the figures for Finalize under the run's plain name.
        for (const Run& run : runs) {
            // Mean, median and deviation arrive under the same run name, so without this test a
            // later aggregate would overwrite the median.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if ((median || single) && run.iterations > 0) {
                // The adjusted time is in the run's own unit and is brought to nanoseconds here:
                // 2.5 in milliseconds becomes 2.5 * 1e9 / 1e3 = 2,500,000.
                m_nanoseconds[run.run_name.str()] =
                    run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
                for (const auto& [counter, value] : run.counters) {
                    // Counters share one map, so the key joins run and counter, as in
                    // "eval/pair/01:ratio".
                    m_counters[run.run_name.str() + ":" + counter] = value.value;
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Called by the library once the runs are over, when both maps are complete. The figures for
    // eval/fparser and parse/muparser appear only in the console lines above, not in this table.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-3s %-22s %10s %10s %7s   %10s %10s %7s\n", "#", "kind", "eval ours", "muParser", "ratio",
                    "parse ours", "fparser", "ratio");
        // A filter may leave one side out (--benchmark_filter=eval/pair): its columns stay empty.
        double worstEval = 0, worstParse = 0, logEval = 0, logParse = 0;
        int evalRows = 0, parseRows = 0;
        for (int i = 0; i < kCount; ++i) {
            double eo = Get(Name("eval", "ours", i)), em = Get(Name("eval", "muparser", i));
            const double po = Get(Name("parse", "ours", i)), pf = Get(Name("parse", "fparser", i));
            // Zero stands for "not measured" from here on; a real ratio of two positive times is
            // above it.
            double ratio = eo > 0 && em > 0 ? eo / em : 0.0;
            const std::string pair = Name("eval", "pair", i);
            // The alternating measurement takes precedence over the separate runs. The printed
            // ratio is then the median of batch ratios, so it need not equal the quotient of the
            // two times beside it.
            if (Counter(pair + ":ratio") > 0) {
                eo = Counter(pair + ":ours_ns");
                em = Counter(pair + ":muparser_ns");
                ratio = Counter(pair + ":ratio");
            }
            const bool parsed = po > 0 && pf > 0;
            // Leaves out a formula for which neither half of the row was measured.
            if (ratio <= 0 && !parsed) {
                continue;
            }
            std::printf("%-3d %-22s", i + 1, kFormulas[i].kind);
            if (ratio > 0) {
                std::printf(" %8.1fns %8.1fns %6.2fx", eo, em, ratio);
                worstEval = std::max(worstEval, ratio);
                // Summing logarithms gives the geometric mean, which treats twice as fast and
                // twice as slow as equal: 0.5 and 2 average to 1.00, where an arithmetic mean
                // would give 1.25.
                logEval += std::log(ratio);
                ++evalRows;
            } else {
                std::printf(" %10s %10s %7s", "-", "-", "-");
            }
            if (parsed) {
                std::printf("   %8.1fns %8.1fns %6.2fx", po, pf, po / pf);
                worstParse = std::max(worstParse, po / pf);
                logParse += std::log(po / pf);
                ++parseRows;
            }
            std::printf("\n");
        }
        // Only rows that were printed count, and with none the mean would divide by zero.
        if (evalRows > 0) {
            std::printf("eval, muParser's time = 1:  geometric mean %.2fx, worst %.2fx\n", std::exp(logEval / evalRows),
                        worstEval);
        }
        if (parseRows > 0) {
            std::printf("construct+evaluate+destroy, fparser's time = 1:  geometric mean %.2fx, worst %.2fx\n",
                        std::exp(logParse / parseRows), worstParse);
        }
        PrintRandom();
    }

private:
    // The generated texts over every run: median and worst of their ratios, and the worst ten.
    static void PrintRandom() {
        const std::vector<std::vector<double>>& ratios = RandomRatios();
        std::vector<std::pair<double, std::size_t>> order;
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            if (!ratios[i].empty()) {
                order.emplace_back(Median(ratios[i]), i);
            }
        }
        // When eval/random was filtered out the shared list is empty, and returning here also
        // avoids generating the texts just for printing.
        if (order.empty()) {
            return;
        }
        // Sorts by median ratio first and by text index on a tie, so the worst come last.
        std::sort(order.begin(), order.end());
        std::printf("\n%zu generated texts, muParser's time = 1:  median %.2fx, worst %.2fx; the worst ten:\n",
                    order.size(), order[order.size() / 2].first, order.back().first);
        for (std::size_t k = 0; k < 10 && k < order.size(); ++k) {
            // Walks back from the end: with 200 texts, k = 0 reads entry 199, the worst.
            const auto& [ratio, i] = order[order.size() - 1 - k];
            std::printf("  %5.2fx  %s\n", ratio, RandomSet()[i].c_str());
        }
    }

    // Gives 0 for a name that never ran, which Finalize reads as missing.
    double Get(const std::string& name) const {
        const auto it = m_nanoseconds.find(name);
        return it == m_nanoseconds.end() ? 0.0 : it->second;
    }
    double Counter(const std::string& name) const {
        const auto it = m_counters.find(name);
        return it == m_counters.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> m_nanoseconds;
    std::map<std::string, double> m_counters;
};

}  // namespace

int main(int argc, char** argv) {
    // Times of formulas that mean different things could not be compared, so a disagreement ends
    // the program with code 1 before any benchmark runs.
    if (!CheckAgreement()) {
        return 1;
    }
    for (int i = 0; i < kCount; ++i) {
        benchmark::RegisterBenchmark(Name("eval", "ours", i).c_str(), EvalOurs, i);
        benchmark::RegisterBenchmark(Name("eval", "muparser", i).c_str(), EvalMuparser, i);
        benchmark::RegisterBenchmark(Name("eval", "fparser", i).c_str(), EvalFparser, i);
        benchmark::RegisterBenchmark(Name("eval", "pair", i).c_str(), EvalPair, i);
    }
    benchmark::RegisterBenchmark("eval/random", EvalRandom);
    for (int i = 0; i < kCount; ++i) {
        benchmark::RegisterBenchmark(Name("parse", "ours", i).c_str(), ParseOurs, i);
        benchmark::RegisterBenchmark(Name("parse", "fparser", i).c_str(), ParseFparser, i);
        benchmark::RegisterBenchmark(Name("parse", "muparser", i).c_str(), ParseMuparser, i);
    }
    // The machine may be busy: by default every benchmark runs five times, interleaved in random
    // order with the others, and the table compares medians.
    std::vector<char*> arguments(argv, argv + argc);
    // Writable arrays because the argument list holds char pointers. They live in main's scope, so
    // the pointers stay valid while the library reads them.
    char repetitions[] = "--benchmark_repetitions=5";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    char minimum[] = "--benchmark_min_time=0.1";
    bool chosen = false;
    for (int i = 1; i < argc; ++i) {
        // Searching backwards from position 0 can only match at the start, so this tests for a
        // prefix and accepts "--benchmark_repetitions=3".
        chosen = chosen || std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0;
    }
    if (!chosen) {
        // The defaults go right after the program name and before the user's own flags, so a later
        // --benchmark_min_time overrides the one here. Choosing the repetitions drops all four
        // defaults together.
        arguments.insert(arguments.begin() + 1, {repetitions, interleave, aggregates, minimum});
    }
    int count = static_cast<int>(arguments.size());
    // Takes the flags it knows out of the list and lowers the count accordingly.
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
