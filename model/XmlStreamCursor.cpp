#include "XmlStreamCursor.h"

#include "model/XmlText.h"

#include <cstring>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

const char* SkipBlanks(const char* p) {
    while (IsBlank(*p)) ++p;
    return p;
}

}  // namespace

bool XmlStreamCursor::Prologue(const char*& p, const char* end, bool& utf8) {
    static const char kBom[] = "\xEF\xBB\xBF";
    const bool bom = static_cast<size_t>(end - p) >= 3 && std::memcmp(p, kBom, 3) == 0;
    if (bom) p += 3;
    p = SkipBlanks(p);
    utf8 = bom;
    if (p[0] != '<' || p[1] != '?') return true;
    const char* const start = p;
    for (p += 2; !(p[0] == '?' && p[1] == '>'); ++p)
        if (*p == '\0' || *p == '\r') return false;
    p += 2;
    if (!bom) utf8 = DeclaresUtf8(std::string_view(start, static_cast<size_t>(p - start)));
    p = SkipBlanks(p);
    return p[0] == '<' && p[1] != '?' && p[1] != '!';
}

bool XmlStreamCursor::Finished() {
    if (m_failed || m_pending || !CloseTo(0)) return false;
    m_p = SkipBlanks(m_p);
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
    m_p = SkipBlanks(m_p);
    const char* p = m_p;
    if (p[0] != '<' || !IsNameStart(p[1])) {
        if (p[0] != '<' || p[1] != '/') GiveUp();
        return false;
    }
    const char* const name = ++p;
    while (IsNameChar(*p)) ++p;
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
        if (!IsBlank(*p)) return GiveUp();
        p = SkipBlanks(p);
        if (*p == '>' || *p == '/') continue;
        if (!IsNameStart(*p)) return GiveUp();
        const char* const attribute = p;
        while (IsNameChar(*p)) ++p;
        const std::string_view attributeName(attribute, static_cast<size_t>(p - attribute));
        if (*p != '=' || (p[1] != '"' && p[1] != '\'')) return GiveUp();
        const char quote = p[1];
        p += 2;
        const char* const value = p;
        // The parser turns a carriage return of a value into a line feed.
        while (*p != quote) {
            if (*p == '\0' || *p == '\r') return GiveUp();
            ++p;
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
    m_p = SkipBlanks(m_p);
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
