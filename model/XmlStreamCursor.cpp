#include "XmlStreamCursor.h"

#include "model/XmlText.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// What a byte may be in the markup the cursor takes, looked up once per byte.
enum ByteClass : uint8_t { kBlank = 1, kNameStart = 2, kNameChar = 4, kValueStop = 8 };

constexpr std::array<uint8_t, 256> MakeByteClasses() {
    std::array<uint8_t, 256> classes {};
    for (const char c : {' ', '\n', '\t', '\r'}) classes[static_cast<unsigned char>(c)] |= kBlank;
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (start) classes[c] |= kNameStart | kNameChar;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') classes[c] |= kNameChar;
    }
    // Where a quoted value may end, or holds what the parser would read otherwise.
    for (const char c : {'\0', '\r', '"', '\''}) classes[static_cast<unsigned char>(c)] |= kValueStop;
    return classes;
}
constexpr std::array<uint8_t, 256> kByteClasses = MakeByteClasses();

bool Is(char c, ByteClass byteClass) { return (kByteClasses[static_cast<unsigned char>(c)] & byteClass) != 0; }

// The text before `end` holds a NUL at `end`, which stops every scan.
const char* SkipBlanks(const char* p, const char* end) {
    // A saved file is indented with spaces: eight at a time while they last.
    static constexpr uint64_t kSpaces = 0x2020202020202020;
    for (uint64_t word; end - p >= 8; p += 8) {
        std::memcpy(&word, p, sizeof word);
        if (word != kSpaces) break;
    }
    while (Is(*p, kBlank)) ++p;
    return p;
}

}  // namespace

bool XmlStreamCursor::Prologue(const char*& p, const char* end, bool& utf8) {
    static const char kBom[] = "\xEF\xBB\xBF";
    const bool bom = static_cast<size_t>(end - p) >= 3 && std::memcmp(p, kBom, 3) == 0;
    if (bom) p += 3;
    p = SkipBlanks(p, end);
    utf8 = bom;
    if (p[0] != '<' || p[1] != '?') return true;
    const char* const start = p;
    for (p += 2; !(p[0] == '?' && p[1] == '>'); ++p)
        if (*p == '\0' || *p == '\r') return false;
    p += 2;
    if (!bom) utf8 = DeclaresUtf8(std::string_view(start, static_cast<size_t>(p - start)));
    p = SkipBlanks(p, end);
    return p[0] == '<' && p[1] != '?' && p[1] != '!';
}

bool XmlStreamCursor::Finished() {
    if (m_failed || m_pending || !CloseTo(0)) return false;
    m_p = SkipBlanks(m_p, m_end);
    return m_p == m_end;
}

bool XmlStreamCursor::GiveUp() {
    m_failed = true;
    m_p = m_end;
    m_pending = false;
    m_depth = 0;
    return false;
}

// Reads the start tag at the cursor into the name, the attributes and `m_selfClosing`. False,
// with nothing read, at an end tag; at anything else it gives up.
bool XmlStreamCursor::ReadStartTag() {
    m_p = SkipBlanks(m_p, m_end);
    const char* p = m_p;
    if (p[0] != '<' || !Is(p[1], kNameStart)) {
        if (p[0] != '<' || p[1] != '/') GiveUp();
        return false;
    }
    const char* const name = ++p;
    while (Is(*p, kNameChar)) ++p;
    m_name = std::string_view(name, static_cast<size_t>(p - name));
    m_count = 0;
    for (;;) {
        if (*p == '>') {
            m_selfClosing = false;
            break;
        }
        if (*p == '/') {
            if (p[1] != '>') return GiveUp();
            ++p;
            m_selfClosing = true;
            break;
        }
        if (!Is(*p, kBlank)) return GiveUp();
        p = SkipBlanks(p, m_end);
        if (*p == '>' || *p == '/') continue;
        if (!Is(*p, kNameStart)) return GiveUp();
        const char* const attribute = p;
        while (Is(*p, kNameChar)) ++p;
        const std::string_view attributeName(attribute, static_cast<size_t>(p - attribute));
        if (*p != '=' || (p[1] != '"' && p[1] != '\'')) return GiveUp();
        const char quote = p[1];
        p += 2;
        const char* const value = p;
        // The parser turns a carriage return of a value into a line feed.
        for (;; ++p) {
            while (!Is(*p, kValueStop)) ++p;
            if (*p == quote) break;
            if (*p == '\0' || *p == '\r') return GiveUp();
        }
        if (m_count == kAttributesHeld) return GiveUp();
        for (size_t i = 0; i < m_count; ++i)
            if (m_attributes[i].name == attributeName) return GiveUp();
        m_attributes[m_count++] = {attributeName, std::string_view(value, static_cast<size_t>(p - value))};
        ++p;
    }
    m_p = p + 1;
    return true;
}

// The end tag of `name`, after blanks.
bool XmlStreamCursor::ReadEndTag(std::string_view name) {
    m_p = SkipBlanks(m_p, m_end);
    const char* p = m_p;
    if (p[0] != '<' || p[1] != '/') return false;
    if (static_cast<size_t>(m_end - p) < name.size() + 3) return false;
    if (std::memcmp(p + 2, name.data(), name.size()) != 0 || p[2 + name.size()] != '>') return false;
    m_p = p + name.size() + 3;
    return true;
}

bool XmlStreamCursor::CloseEach(unsigned depth) {
    while (m_depth > depth) {
        if (m_pending || !ReadEndTag(m_open[m_depth - 1])) return GiveUp();
        --m_depth;
    }
    return true;
}

// After ReadStartTag found no start tag at `level`: the end tag of the element entered last.
bool XmlStreamCursor::EndOfParent(unsigned level) {
    if (m_failed || level == 1 || !ReadEndTag(m_open[m_depth - 1])) return GiveUp();
    --m_depth;
    return false;
}
