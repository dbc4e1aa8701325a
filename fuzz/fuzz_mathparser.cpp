// Arbitrary bytes as an expression text: parsed both ways (the one-pass reader and the rewriting
// steps), evaluated twice. Nothing may crash, hang or leak, and both ways must agree bit for bit.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "mathparser/MathExpression.h"

namespace {

bool SameTree(const MathExpression* a, const MathExpression* b) {
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return a->op == b->op && std::memcmp(&a->value, &b->value, sizeof a->value) == 0 && SameTree(a->left, b->left) &&
           SameTree(a->right, b->right);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The constructor reads a NUL-terminated text: cut at the first NUL, as a C caller would.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* bytes = text.c_str();
    MathExpression fast(bytes, 0, nullptr, 0, nullptr, MathExpression::Parsing::Fast);
    MathExpression steps(bytes, 0, nullptr, 0, nullptr, MathExpression::Parsing::Stepwise);
    const double a = fast.Evaluate();
    const double b = steps.Evaluate();
    const double again = fast.Evaluate();
    if (!SameTree(&fast, &steps) || std::memcmp(&a, &b, sizeof a) != 0 || std::memcmp(&a, &again, sizeof a) != 0) {
        std::abort();
    }
    // The printed tree must parse again without trouble.
    MathExpression printed(MathExpression::ToText(fast).c_str(), 0, nullptr, 0, nullptr);
    printed.Evaluate();
    return 0;
}
