#include "selftest/TextOf.h"

#include <charconv>

// The harness sits below the model, so it formats numbers itself (locale-free, as "%ld"/"%lf").

TestText TextOf(bool value) {
    return TestText(value ? "true" : "false");
}

TestText TextOf(const char* value) {
    return TestText(value);
}

namespace {

template <typename Integer>
TestText Decimal(Integer value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf - 1, value);
    *r.ptr = '\0';
    return TestText(buf);
}

}  // namespace

TestText TextOf(long value) {
    return Decimal(value);
}

TestText TextOf(int value) {
    return Decimal(value);
}

TestText TextOf(long long value) {
    return Decimal(value);
}

TestText TextOf(unsigned value) {
    return Decimal(value);
}

TestText TextOf(unsigned long value) {
    return Decimal(value);
}

TestText TextOf(unsigned long long value) {
    return Decimal(value);
}

TestText TextOf(double value) {
    char buf[400];  // the widest "%lf" of a double is 317 characters
    auto r = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::fixed, 6);
    *r.ptr = '\0';
    return TestText(buf);
}

TestText TextOf(const TestText& value) {
    return value;
}

TestText TextOf(const std::string& value) {
    return TestText(value.c_str());
}
