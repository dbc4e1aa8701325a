#include "runtime/ExpressionEvaluation.h"

#include "mathparser/MathArithmetic.h"
#include "mathparser/MathExpression.h"
#include "mathparser/MathFastReader.h"
#include "model/NumberText.h"
#include "runtime/Picking.h"
#include "runtime/SceneIG.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace {

// The parser reads at most this many characters; a longer text is an error, never cut.
constexpr std::size_t kBufferCharacters = 511;

enum Property { kX, kY, kDirection, kImage, kAnimation, kForceX, kForceY, kAngle, kLength, kObjectVariable };
enum Special { kRandom, kMouseX, kMouseY, kViewX, kViewY, kFrameTime, kSceneVariable };

int PropertyOf(const std::string& inner) {
    static const char* const kNames[] = {"x", "y", "direc", "sprite", "anim", "forceX", "forceY", "angle", "longueur"};
    for (int i = 0; i < kObjectVariable; ++i) {
        if (inner == kNames[i]) return i;
    }
    return kObjectVariable;
}

int SpecialOf(const std::string& name) {
    static const char* const kNames[] = {"random", "SourisX", "SourisY", "VueX", "VueY", "TempsFrame"};
    for (int i = 0; i < kSceneVariable; ++i) {
        if (name == kNames[i]) return i;
    }
    return kSceneVariable;
}

SubstitutedValue Real(float value) {
    SubstitutedValue v;
    v.kind = SubstitutedValue::Kind::Real;
    v.real = value;
    return v;
}

SubstitutedValue Integer(long long value) {
    SubstitutedValue v;
    v.kind = SubstitutedValue::Kind::Integer;
    v.integer = value;
    return v;
}

SubstitutedValue Variable(const ListVariable& variables, const std::string& name) {
    const int index = variables.FindVariable(name);
    if (index < 0 || static_cast<std::size_t>(index) >= variables.values.size()) return SubstitutedValue();
    return Real(variables.values[index]);
}

SubstitutedValue ObjectValue(const Object* object, int property, const std::string& inner) {
    if (object == nullptr) return SubstitutedValue();
    switch (static_cast<Property>(property)) {
        case kX: return Real(object->x);
        case kY: return Real(object->y);
        case kDirection: return Integer(object->direction);
        // Image and animation numbers are unsigned in the games' logic: never a minus sign.
        case kImage: return Integer(static_cast<unsigned>(object->currentImage));
        case kAnimation: return Integer(static_cast<unsigned>(object->animation));
        case kForceX: return Real(object->TotalForceX());
        case kForceY: return Real(object->TotalForceY());
        case kAngle: return Real(object->TotalForceAngle());
        case kLength: return Real(object->TotalForceLength());
        case kObjectVariable: break;
    }
    return Variable(object->variables, inner);
}

SubstitutedValue SpecialValue(SceneIG& scene, int special, const std::string& name, const std::string& argument) {
    const DataScene& data = scene.data;
    switch (static_cast<Special>(special)) {
        case kRandom: {
            // A bound of 0 or less draws nothing: it would divide by bound + 1.
            const int bound = ToInt(argument);
            if (bound <= 0) return Integer(0);
            std::uniform_int_distribution<int> draw(0, bound);
            return Integer(draw(scene.random));
        }
        case kMouseX: return Integer(static_cast<long long>(data.mouseX) + data.viewLeft);
        case kMouseY: return Integer(static_cast<long long>(data.mouseY) + data.viewTop);
        case kViewX: return Integer(data.viewLeft);
        case kViewY: return Integer(data.viewTop);
        case kFrameTime: return Real(data.frameTime);
        case kSceneVariable: break;
    }
    return Variable(scene.variables, name);
}

std::string Written(const SubstitutedValue& value) {
    switch (value.kind) {
        case SubstitutedValue::Kind::Zero: return "0";
        case SubstitutedValue::Kind::Real: return SubstitutedNumber(value.real);
        case SubstitutedValue::Kind::Integer: return SubstitutedInteger(value.integer);
    }
    return "0";
}

// The first picked object of the name, else the first live one, found through the live objects'
// index of names.
const Object* FirstNamed(SceneIG& scene, const std::string& name, const std::vector<int>* picked, ValueRead* read) {
    const std::vector<Object>& objects = scene.objects.Items();
    int index = -1;
    if (picked != nullptr) {
        index = FindObjectInPicked(objects, name, *picked);
    } else {
        index = FindObject(scene.objects, name);
        if (read != nullptr) {
            read->objectIndex = index;
            read->objectsGeneration = scene.objects.Generation();
        }
    }
    return index >= 0 ? &objects[index] : nullptr;
}

struct Placeholder {
    std::string name;
    std::string inner;   // property or argument
    std::size_t end;     // one past the replaced span
};

// Takes apart the placeholder whose opening word starts at `p`, by first occurrences: the name
// runs to the first "[", the inner part from there to the first "]", the span to the first ")".
Placeholder ParsePlaceholder(const std::string& text, std::size_t p) {
    const std::size_t start = p + 4;
    const std::size_t bracket = text.find('[', start);
    const std::size_t close = text.find(']', start);
    const std::size_t paren = text.find(')', start);
    Placeholder placeholder;
    if (bracket == std::string::npos) {
        placeholder.name = text.substr(start);
        placeholder.inner = close == std::string::npos ? text.substr(start) : text.substr(start, close - start);
    } else {
        placeholder.name = text.substr(start, bracket - start);
        placeholder.inner = (close == std::string::npos || close < bracket)
                                ? text.substr(bracket + 1)
                                : text.substr(bracket + 1, close - bracket - 1);
    }
    placeholder.end = paren == std::string::npos ? start : paren + 1;
    return placeholder;
}

// The plain substitution: every object value first, then every special value, each time the
// first placeholder left in the text. When `reads` is given, every value read is recorded in
// order; `drew` tells whether a random value was drawn (such a text is never replayed).
// `text` receives the result (its buffer is reused).
void Substitute(const std::string& source, SceneIG& scene, const std::vector<int>* picked,
                std::vector<ValueRead>* reads, bool* drew, std::string& text) {
    text.assign(source);
    for (std::size_t p = text.find("OBJ("); p != std::string::npos; p = text.find("OBJ(")) {
        Placeholder placeholder = ParsePlaceholder(text, p);
        ValueRead read;
        read.what = PropertyOf(placeholder.inner);
        const Object* object = FirstNamed(scene, placeholder.name, picked, &read);
        read.value = ObjectValue(object, read.what, placeholder.inner);
        text.replace(p, placeholder.end - p, Written(read.value));
        if (reads != nullptr) {
            read.name = std::move(placeholder.name);
            read.inner = std::move(placeholder.inner);
            reads->push_back(std::move(read));
        }
    }
    for (std::size_t p = text.find("VAL("); p != std::string::npos; p = text.find("VAL(")) {
        Placeholder placeholder = ParsePlaceholder(text, p);
        ValueRead read;
        read.object = false;
        read.what = SpecialOf(placeholder.name);
        if (read.what == kRandom && drew != nullptr) *drew = true;
        read.value = SpecialValue(scene, read.what, placeholder.name, placeholder.inner);
        text.replace(p, placeholder.end - p, Written(read.value));
        if (reads != nullptr) {
            read.name = std::move(placeholder.name);
            read.inner = std::move(placeholder.inner);
            reads->push_back(std::move(read));
        }
    }
}

std::string Substitute(const std::string& source, SceneIG& scene, const std::vector<int>* picked) {
    std::string text;
    Substitute(source, scene, picked, nullptr, nullptr, text);
    return text;
}

// What an evaluation fills and throws away, kept from one call to the next so that a warm frame
// allocates nothing.
struct Scratch {
    std::string substituted;
    std::vector<ValueRead> reads;
};

Scratch& ScratchBuffers() {
    thread_local Scratch scratch;
    return scratch;
}

// The value a recorded read reads now.
SubstitutedValue ReadAgain(ValueRead& read, SceneIG& scene, const std::vector<int>* picked,
                           const std::vector<Object>& objects) {
    if (!read.object) return SpecialValue(scene, read.what, read.name, read.inner);
    // The index found last time stands while the live objects keep their shape.
    const Object* object = nullptr;
    if (picked == nullptr && read.objectsGeneration == scene.objects.Generation()) {
        object = read.objectIndex >= 0 ? &objects[read.objectIndex] : nullptr;
    } else {
        object = FirstNamed(scene, read.name, picked, &read);
    }
    return ObjectValue(object, read.what, read.inner);
}

// Reads again the values a memo recorded; true when each reads as before. The substitution is
// then bound to take the same steps and write the same text: each step depends only on the text
// so far and the value just read.
bool ReadsAsBefore(std::vector<ValueRead>& reads, SceneIG& scene, const std::vector<int>* picked) {
    const std::vector<Object>& objects = scene.objects.Items();
    for (ValueRead& read : reads) {
        if (!(ReadAgain(read, scene, picked, objects) == read.value)) return false;
    }
    return true;
}

double Parse(const std::string& text) {
    if (text.size() > kBufferCharacters) return MathExpression::kErrorValue;
    MathExpression expression(text.c_str(), 0, nullptr, 0, nullptr);
    return expression.Evaluate();
}

// ---- Compiled parameters -----------------------------------------------------------------------
// A written value is one operand wherever it stands between operators: a number, a number with an
// exponent ("1.5E06", whose "E" binds tighter than any operator but another "E") or a negative
// value in parentheses. A parameter whose every placeholder stands so is compiled once with a
// cell in place of each placeholder; the cell holds the number the parser reads back from the
// written value, so the program gives the value of the substituted text, bit for bit.

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
constexpr std::uint64_t kWholePowersOfTen[] = {1ULL,          10ULL,          100ULL,          1000ULL,
                                                10000ULL,      100000ULL,      1000000ULL,      10000000ULL,
                                                100000000ULL,  1000000000ULL,  10000000000ULL,  100000000000ULL,
                                                1000000000000ULL};
// Longest text a value is written as: "(-9223372036854775808)".
constexpr std::size_t kLongestWritten = 22;
// Stand-ins for the placeholders while the parameter is read: 918273600, 918273601, ...
constexpr double kProbe = 918273600;
constexpr std::size_t kMostPlaceholders = 100;

// The six significant digits of a positive float's value as printf's "%.6g" rounds them (to
// nearest, ties to even, at the value's own decimal exponent, which a carry raises by one):
// value ~ digits x 10^(exponent - 5), digits in [10^5, 10^6). False outside the range worked
// out here.
bool SixDigits(double a, std::uint64_t& digits, int& exponent) {
    if (a < 1e6) {
        for (int n = 0; n <= 12; ++n) {
            // Exact: 24 bits of a float times at most 28 bits of 5^n.
            const double scaled = a * kPowersOfTen[n];
            if (scaled >= 1e5) {
                const double rounded = std::nearbyint(scaled);
                digits = rounded >= 1e6 ? 100000 : static_cast<std::uint64_t>(rounded);
                exponent = rounded >= 1e6 ? 6 - n : 5 - n;
                return true;
            }
        }
        return false;
    }
    if (a >= 1e17) return false;
    // A float from 2^19 up is a whole number of sixteenths.
    const std::uint64_t sixteenths = static_cast<std::uint64_t>(a * 16.0);
    for (int m = 1; m <= 12; ++m) {
        const std::uint64_t divisor = 16 * kWholePowersOfTen[m];
        std::uint64_t q = sixteenths / divisor;
        if (q >= 1000000) continue;
        const std::uint64_t twice = 2 * (sixteenths % divisor);
        if (twice > divisor || (twice == divisor && (q & 1) != 0)) ++q;
        digits = q >= 1000000 ? 100000 : q;
        exponent = q >= 1000000 ? m + 6 : m + 5;
        return true;
    }
    return false;
}

// The number the parser reads back from the written form of `value`; false when that form is no
// number at all (an infinity or NaN).
bool ReadBack(const SubstitutedValue& value, double& number) {
    using namespace MathArithmetic;
    switch (value.kind) {
        case SubstitutedValue::Kind::Zero: number = 0.0; return true;
        case SubstitutedValue::Kind::Integer:
            // Up to 15 digits the parser's reading is exact; "(-n)" is the negation of n.
            if (value.integer > -1000000000000000LL && value.integer < 1000000000000000LL) {
                number = static_cast<double>(value.integer);
                return true;
            }
            break;
        case SubstitutedValue::Kind::Real: {
            const double v = value.real;
            if (!std::isfinite(v)) return false;
            if (v == 0.0) {
                number = std::signbit(v) ? Negate(0.0) : 0.0;  // "(-0)"
                return true;
            }
            std::uint64_t digits = 0;
            int exponent = 0;
            if (!SixDigits(std::fabs(v), digits, exponent)) break;
            // "%g" writes the digits without an exponent from 10^-4 up to 10^6; the parser reads
            // such a number as the quotient of its digits by a power of ten, and the same rational
            // with fewer trailing zeros rounds to the same double. "mE-k" is the operator E applied
            // to m and the negation of k.
            const double magnitude =
                (exponent >= -4 && exponent <= 5)
                    ? static_cast<double>(digits) / kPowersOfTen[5 - exponent]
                    : PowerOfTen(static_cast<double>(digits) / 1e5, static_cast<double>(exponent));
            number = v < 0 ? Negate(magnitude) : magnitude;
            return true;
        }
    }
    // Elsewhere the parser reads the written text itself, alone: it is one operand.
    number = MathExpression(Written(value).c_str(), 0, nullptr, 0, nullptr).Evaluate();
    return true;
}

// The spans of a text's placeholders in the order the substitution replaces them, when each is
// plainly written: "OBJ(name[inner])" with no parenthesis or bracket in the name or the inner part.
bool PlainPlaceholders(const std::string& text, std::vector<std::size_t>& begins, std::vector<std::size_t>& ends) {
    for (const char* word : {"OBJ(", "VAL("}) {
        for (std::size_t p = text.find(word); p != std::string::npos; p = text.find(word, ends.back())) {
            const std::size_t start = p + 4;
            const std::size_t bracket = text.find_first_of("()[]", start);
            if (bracket == std::string::npos || text[bracket] != '[') return false;
            const std::size_t close = text.find_first_of("()[]", bracket + 1);
            if (close == std::string::npos || text[close] != ']' || close + 1 >= text.size() || text[close + 1] != ')')
                return false;
            begins.push_back(p);
            ends.push_back(close + 2);
        }
    }
    return true;
}

bool OneOf(char c, const char* set) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}

// Whether a placeholder's written value stays one operand where it stands: between the text's
// ends, parentheses, commas and operators, never glued to a digit, a name or a group, and not
// under an "E" through signs or roots, which would read the value's own exponent as its operand.
bool StandsAlone(const std::string& text, std::size_t begin, std::size_t end) {
    std::size_t b = begin;
    while (b > 0 && text[b - 1] == ' ') --b;
    if (b > 0 && !OneOf(text[b - 1], "(,+-*/^#")) return false;
    for (std::size_t k = b; k > 0; --k) {
        const char c = text[k - 1];
        if (c == 'E') return false;
        if (c != ' ' && c != '-' && c != '#') break;
    }
    std::size_t e = end;
    while (e < text.size() && text[e] == ' ') ++e;
    return e == text.size() || OneOf(text[e], "),+-*/^#");
}

// The text with placeholder i, spanning [begins[i], ends[i]), replaced by write(i); the spans,
// in reading order, are put in the text's order first.
template <typename Write>
std::string Spliced(const std::string& text, const std::vector<std::size_t>& begins,
                    const std::vector<std::size_t>& ends, Write write) {
    std::vector<std::size_t> order(begins.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return begins[a] < begins[b]; });
    std::string out;
    std::size_t at = 0;
    for (std::size_t i : order) {
        out.append(text, at, begins[i] - at);
        out += write(i);
        at = ends[i];
    }
    out.append(text, at, std::string::npos);
    return out;
}

// Finds the stand-in leaves of a tree read from the parameter text: leaf[i] for placeholder i.
// False when one is missing, met twice, or so deep that the written value would pass the
// parser's depth limit.
bool FindStandIns(MathExpression* node, int depth, std::vector<MathExpression*>& leaf) {
    if (node == nullptr) return true;
    if (node->op == MathOperator::Number && node->value >= kProbe && node->value < kProbe + leaf.size()) {
        const std::size_t i = static_cast<std::size_t>(node->value - kProbe);
        if (node->value != kProbe + i || leaf[i] != nullptr) return false;
        // "(-1.5E-05)" is three levels deeper than its place.
        if (depth + 3 > MathExpression::kMaxDepth) return false;
        leaf[i] = node;
    }
    return FindStandIns(node->left, depth + 1, leaf) && FindStandIns(node->right, depth + 1, leaf);
}

// The compiled form of a parameter text, or null when the text keeps the text path.
std::unique_ptr<CompiledParameter> CompileParameter(const std::string& text) {
    auto compiled = std::make_unique<CompiledParameter>();
    std::vector<std::size_t>& begins = compiled->spanBegin;
    std::vector<std::size_t>& ends = compiled->spanEnd;
    if (!PlainPlaceholders(text, begins, ends) || begins.empty() || begins.size() > kMostPlaceholders) return nullptr;
    // The stand-ins must not meet a number of the text itself.
    if (text.find("918273") != std::string::npos) return nullptr;
    std::size_t kept = text.size();
    for (std::size_t i = 0; i < begins.size(); ++i) {
        if (!StandsAlone(text, begins[i], ends[i])) return nullptr;
        kept -= ends[i] - begins[i];
    }
    if (kept + kLongestWritten * begins.size() > kBufferCharacters) return nullptr;
    const std::string probe = Spliced(text, begins, ends, [](std::size_t i) {
        return std::to_string(static_cast<long long>(kProbe) + static_cast<long long>(i));
    });
    // Only a text the one-pass reader takes: its grammar is plain enough for the reasoning above.
    bool tooDeep = false;
    if (!MathFastReader::Read(compiled->expression, probe.c_str(), probe.size(), tooDeep) || tooDeep) return nullptr;
    std::vector<MathExpression*> leaf(begins.size(), nullptr);
    if (!FindStandIns(&compiled->expression, 1, leaf)) return nullptr;
    compiled->cells = std::make_unique<double[]>(begins.size());
    for (std::size_t i = 0; i < leaf.size(); ++i) {
        if (leaf[i] == nullptr) return nullptr;
        leaf[i]->op = MathOperator::Variable;
        leaf[i]->variableValue = &compiled->cells[i];
    }
    compiled->expression.Compile();
    return compiled;
}

// Whether a text gives the error value whatever the values written into it: outside its
// placeholders it holds a character no rule of the parser reads (the part of the text holding it
// becomes an error node, and every operation gives the error value from an error operand) and no
// comma (a list is the only thing that can leave an operand's value unused). A text reading a
// random value is left out: its draws must still happen.
bool AlwaysError(const std::string& text) {
    std::vector<std::size_t> begins, ends;
    if (text.find("random") != std::string::npos || !PlainPlaceholders(text, begins, ends)) return false;
    std::vector<bool> inside(text.size(), false);
    for (std::size_t i = 0; i < begins.size(); ++i) {
        for (std::size_t k = begins[i]; k < ends[i]; ++k) inside[k] = true;
    }
    bool stray = false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (inside[k]) continue;
        if (text[k] == ',') return false;
        stray = stray || OneOf(text[k], "<>=!&|%?~{}@$\"'");
    }
    return stray;
}

// The text the substitution would write with the values last read.
std::string WrittenText(const ParameterMemo& memo) {
    return Spliced(memo.text, memo.compiled->spanBegin, memo.compiled->spanEnd,
                   [&](std::size_t i) { return Written(memo.reads[i].value); });
}

// Every value read again in the substitution's order (random values are drawn as it draws
// them); only the cells of changed values are worked out again, and the program runs only when
// one changed.
double EvaluateCompiled(ParameterMemo& memo, SceneIG& scene, const std::vector<int>* picked) {
    CompiledParameter& compiled = *memo.compiled;
    const std::vector<Object>& objects = scene.objects.Items();
    bool changed = !compiled.filled;
    bool numbers = true;
    for (std::size_t i = 0; i < memo.reads.size(); ++i) {
        ValueRead& read = memo.reads[i];
        const SubstitutedValue value = ReadAgain(read, scene, picked, objects);
        if (compiled.filled && value == read.value) continue;
        changed = true;
        read.value = value;
        // Read back from the memo's copy: the value itself comes in two registers, and spilling
        // them to be copied whole stalls on the store.
        numbers = ReadBack(read.value, compiled.cells[i]) && numbers;
    }
    if (!numbers) {
        // A value written as no number: the text is read as written.
        compiled.filled = false;
        memo.value = Parse(WrittenText(memo));
        return memo.value;
    }
    compiled.filled = true;
    if (changed) memo.value = compiled.expression.Evaluate();
    return memo.value;
}

}  // namespace

bool SubstitutedNumberValue(float value, double& number) {
    SubstitutedValue v;
    v.kind = SubstitutedValue::Kind::Real;
    v.real = value;
    return ReadBack(v, number);
}

std::string SubstitutedNumber(double value) {
    std::string text = FormatGeneral6(value);
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        // The parser reads no lower-case "e", and "E+" would split at the "+".
        text[e] = 'E';
        if (e + 1 < text.size() && text[e + 1] == '+') text.erase(e + 1, 1);
    }
    if (!text.empty() && text[0] == '-') return "(" + text + ")";
    return text;
}

std::string SubstitutedInteger(long long value) {
    std::string text = FormatInt(value);
    if (value < 0) return "(" + text + ")";
    return text;
}

std::string SubstituteValues(const std::string& text, SceneIG& scene, const std::vector<int>* picked) {
    return Substitute(text, scene, picked);
}

double EvaluateExpressionUncached(const std::string& text, SceneIG& scene, const std::vector<int>* picked) {
    return Parse(Substitute(text, scene, picked));
}

double EvaluateExpression(const std::string& text, SceneIG& scene, const std::vector<int>* picked) {
    ExpressionCache& cache = scene.expressionCache;
    const bool withPicked = picked != nullptr;
    ParameterMemo* memo = cache.FindMemo(text, withPicked);
    if (memo != nullptr) {
        // A parameter met again (a text evaluated once, such as a passing CAL"...", is never
        // compiled): compiled now if it can be, its cells filled at its first run.
        if (!memo->compileTried) {
            memo->compileTried = true;
            memo->compiled = CompileParameter(text);
            memo->alwaysError = !memo->compiled && AlwaysError(text);
        }
        if (memo->compiled) return EvaluateCompiled(*memo, scene, picked);
        if (memo->alwaysError) return MathExpression::kErrorValue;
        if (memo->replayable && ReadsAsBefore(memo->reads, scene, picked)) return memo->value;
    }

    Scratch& scratch = ScratchBuffers();
    std::vector<ValueRead>& reads = scratch.reads;
    reads.clear();
    bool drew = false;
    const std::string& substituted = scratch.substituted;
    Substitute(text, scene, picked, &reads, &drew, scratch.substituted);
    double value = 0;
    if (!cache.FindValue(substituted, value)) {
        value = Parse(substituted);
        cache.StoreValue(substituted, value);
    }
    if (memo == nullptr) memo = &cache.NewMemo(text, withPicked);
    // A random value is drawn anew at every evaluation: such a text is never replayed.
    memo->replayable = !drew;
    // Swapped, not moved: the memo's old buffer serves the next evaluation.
    memo->reads.swap(reads);
    memo->value = value;
    return value;
}

std::string EvaluateTextExpressions(const std::string& text, SceneIG& scene, const std::vector<int>* picked) {
    std::string result = text;
    for (std::size_t p = result.find("CAL\""); p != std::string::npos; p = result.find("CAL\"")) {
        const std::size_t close = result.find('"', p + 4);
        const std::string expression =
            close == std::string::npos ? result.substr(p + 4) : result.substr(p + 4, close - p - 4);
        // Shown to the player: the plain six-digit form, not the parser's.
        const std::string value = FormatGeneral6(EvaluateExpression(expression, scene, picked));
        result.replace(p, close == std::string::npos ? std::string::npos : close - p + 1, value);
    }
    return result;
}
