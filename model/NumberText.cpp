#include "NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

std::string_view SkipBlanksAndPlus(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r' || t[i] == '\v' ||
                            t[i] == '\f'))
        ++i;
    t.remove_prefix(i);
    // from_chars rejects '+', which atof accepted; "+-1" stays invalid as it was.
    if (!t.empty() && t[0] == '+' && (t.size() < 2 || t[1] != '-')) t.remove_prefix(1);
    return t;
}

std::string NonFinite(double v) {
    if (std::isnan(v)) return "nan";
    return v < 0 ? "-inf" : "inf";
}

}  // namespace

std::string FormatInt(long long value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatFixed6(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // Fixed notation of the largest double takes 309 digits before the point; with sign, point and
    // 6 decimals that is 317 characters, so 400 is enough.
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 6);
    return std::string(buf, r.ptr);
}

std::string FormatGeneral6(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buf[64];
    // Six significant digits, not six decimals: 1234567 becomes "1.23457e+06".
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return std::string(buf, r.ptr);
}

std::string FormatShortest(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same double:
    // 0.1 gives "0.1".
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

bool ParseDouble(std::string_view text, double& value) {
    text = SkipBlanksAndPlus(text);
    double v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // Returning here leaves the caller's value untouched. Text after the number is no error:
    // "12abc" gives 12.
    if (r.ec == std::errc::invalid_argument) return false;
    if (r.ec == std::errc::result_out_of_range) {
        // strtod saturates to ±HUGE_VAL or underflows to 0; keep that behaviour.
        const bool negative = !text.empty() && text[0] == '-';
        size_t e = text.find_first_of("eE");
        // A minus right after the exponent letter selects zero: "1e-999" gives 0, "-1e999" gives
        // -HUGE_VAL.
        const bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
        v = tiny ? (negative ? -0.0 : 0.0) : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    value = v;
    return true;
}

bool ParseInt(std::string_view text, int& value) {
    text = SkipBlanksAndPlus(text);
    long long v = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec == std::errc::invalid_argument) return false;
    if (r.ec == std::errc::result_out_of_range) v = (!text.empty() && text[0] == '-') ? LLONG_MIN : LLONG_MAX;
    // Parsing as long long first lets values beyond int be clamped: "3000000000" gives INT_MAX.
    value = v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
    return true;
}

double ToDouble(std::string_view text) {
    double v = 0;
    return ParseDouble(text, v) ? v : 0.0;
}

int ToInt(std::string_view text) {
    int v = 0;
    return ParseInt(text, v) ? v : 0;
}
