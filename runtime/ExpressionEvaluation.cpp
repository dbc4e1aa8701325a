#include "runtime/ExpressionEvaluation.h"

#include "mathparser/MathExpression.h"
#include "model/NumberText.h"
#include "runtime/Picking.h"
#include "runtime/SceneIG.h"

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
            // A bound of 0 or less used to reach a division by bound + 1.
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

// How objects are found: through the live objects' index of names, or by the plain walk over every object.
enum class Lookup { Linear, Indexed };

const Object* FirstNamed(SceneIG& scene, const std::string& name, const std::vector<int>* picked, Lookup lookup,
                         ValueRead* read) {
    const std::vector<Object>& objects = scene.objects.Items();
    int index = -1;
    if (picked != nullptr) {
        index = FindObjectInPicked(objects, name, *picked);
    } else if (lookup == Lookup::Linear) {
        index = FindObject(objects, name);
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
void Substitute(const std::string& source, SceneIG& scene, const std::vector<int>* picked, Lookup lookup,
                std::vector<ValueRead>* reads, bool* drew, std::string& text) {
    text.assign(source);
    for (std::size_t p = text.find("OBJ("); p != std::string::npos; p = text.find("OBJ(")) {
        Placeholder placeholder = ParsePlaceholder(text, p);
        ValueRead read;
        read.what = PropertyOf(placeholder.inner);
        const Object* object = FirstNamed(scene, placeholder.name, picked, lookup, &read);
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

std::string Substitute(const std::string& source, SceneIG& scene, const std::vector<int>* picked, Lookup lookup) {
    std::string text;
    Substitute(source, scene, picked, lookup, nullptr, nullptr, text);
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

// Reads again the values a memo recorded; true when each reads as before. The substitution is
// then bound to take the same steps and write the same text: each step depends only on the text
// so far and the value just read.
bool ReadsAsBefore(std::vector<ValueRead>& reads, SceneIG& scene, const std::vector<int>* picked) {
    const std::vector<Object>& objects = scene.objects.Items();
    for (ValueRead& read : reads) {
        SubstitutedValue value;
        if (read.object) {
            // The index found last time stands while the live objects keep their shape.
            const Object* object = nullptr;
            if (picked == nullptr && read.objectsGeneration == scene.objects.Generation()) {
                object = read.objectIndex >= 0 ? &objects[read.objectIndex] : nullptr;
            } else {
                object = FirstNamed(scene, read.name, picked, Lookup::Indexed, &read);
            }
            value = ObjectValue(object, read.what, read.inner);
        } else {
            value = SpecialValue(scene, read.what, read.name, read.inner);
        }
        if (!(value == read.value)) return false;
    }
    return true;
}

double Parse(const std::string& text) {
    if (text.size() > kBufferCharacters) return MathExpression::kErrorValue;
    MathExpression expression(text.c_str(), 0, nullptr, 0, nullptr);
    return expression.Evaluate();
}

}  // namespace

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
    return Substitute(text, scene, picked, Lookup::Indexed);
}

double EvaluateExpressionUncached(const std::string& text, SceneIG& scene, const std::vector<int>* picked) {
    return Parse(Substitute(text, scene, picked, Lookup::Linear));
}

double EvaluateExpression(const std::string& text, SceneIG& scene, const std::vector<int>* picked) {
    ExpressionCache& cache = scene.expressionCache;
    const bool withPicked = picked != nullptr;
    if (ParameterMemo* memo = cache.FindMemo(text, withPicked)) {
        if (ReadsAsBefore(memo->reads, scene, picked)) return memo->value;
    }

    Scratch& scratch = ScratchBuffers();
    std::vector<ValueRead>& reads = scratch.reads;
    reads.clear();
    bool drew = false;
    const std::string& substituted = scratch.substituted;
    Substitute(text, scene, picked, Lookup::Indexed, &reads, &drew, scratch.substituted);
    double value = 0;
    if (!cache.FindValue(substituted, value)) {
        value = Parse(substituted);
        cache.StoreValue(substituted, value);
    }
    if (drew) {
        // A random value is drawn anew at every evaluation: nothing to replay.
        cache.ForgetMemo(text);
    } else {
        ParameterMemo& memo = cache.NewMemo(text, withPicked);
        // Swapped, not moved: the memo's old buffer serves the next evaluation.
        memo.reads.swap(reads);
        memo.value = value;
    }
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
