#include "Windows1252.h"

#include <cstdint>
#include <cstring>

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr char32_t kUpper[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// Length of the leading run of ASCII bytes, eight at a time where it can.
size_t AsciiRun(const char* p, size_t n) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t w;
        std::memcpy(&w, p + i, 8);
        if (w & kHighBits) break;
    }
    while (i < n && static_cast<unsigned char>(p[i]) < 0x80) ++i;
    return i;
}

// Copies the leading run of ASCII bytes of the `n` bytes at `p` to `out` and steps past it; false
// once no byte is left.
bool CopyAsciiRun(const char*& p, size_t& n, std::string& out) {
    const size_t run = AsciiRun(p, n);
    out.append(p, run);
    p += run;
    n -= run;
    return n > 0;
}

// The byte for a code point at or above U+0080, or -1 when the code page has none (U+0080 itself
// has none: 0x80 is the euro sign).
int ByteOf(char32_t c) {
    if (c >= 0xA0 && c <= 0xFF) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kUpper[i] == c) return 0x80 + i;
    return -1;
}

// Decodes one multi-byte UTF-8 sequence at p (lead byte >= 0x80). Returns its length, or 0 when
// the sequence is malformed (bad lead, missing continuation, overlong form or surrogate).
size_t DecodeUtf8(const unsigned char* p, size_t n, char32_t& c) {
    const unsigned char lead = p[0];
    size_t len;
    char32_t min;
    if (lead >= 0xC2 && lead <= 0xDF) { len = 2; c = lead & 0x1F; min = 0x80; }
    else if (lead >= 0xE0 && lead <= 0xEF) { len = 3; c = lead & 0x0F; min = 0x800; }
    else if (lead >= 0xF0 && lead <= 0xF4) { len = 4; c = lead & 0x07; min = 0x10000; }
    else return 0;
    if (n < len) return 0;
    for (size_t i = 1; i < len; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return len;
}

}  // namespace

void AppendCodePointAsUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool HasHighBytes(std::string_view bytes) {
    return AsciiRun(bytes.data(), bytes.size()) != bytes.size();
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    AppendCp1252AsUtf8(bytes, out);
    return out;
}

void AppendCp1252AsUtf8(std::string_view bytes, std::string& out) {
    const char* p = bytes.data();
    size_t n = bytes.size();
    while (CopyAsciiRun(p, n, out)) {
        const unsigned char b = static_cast<unsigned char>(*p);
        AppendCodePointAsUtf8(b < 0xA0 ? kUpper[b - 0x80] : static_cast<char32_t>(b), out);
        ++p;
        --n;
    }
}

bool Utf8ToCp1252(std::string_view utf8, std::string& out) {
    out.reserve(out.size() + utf8.size());
    const char* p = utf8.data();
    size_t n = utf8.size();
    while (CopyAsciiRun(p, n, out)) {
        char32_t c = 0;
        const size_t len = DecodeUtf8(reinterpret_cast<const unsigned char*>(p), n, c);
        if (len == 0) return false;
        const int b = ByteOf(c);
        if (b < 0) return false;
        out.push_back(static_cast<char>(b));
        p += len;
        n -= len;
    }
    return true;
}
