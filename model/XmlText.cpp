/*
 * Converts attribute values between the raw bytes of a project file and UTF-8 text, in both
 * directions, and decides which encoding a document declares. The encoding answer comes from the
 * raw bytes or from a parsed document, which is turned back into declaration text so that one
 * scanner serves both. A caller hands the result to the decoders as the `windows1252` flag; they
 * copy plain values in one step and leave the rest to a shared slow path that alternates between
 * stretches of text and entities. Error descriptions come from a table indexed by error code,
 * whose order is checked at compile time.
 */
#include "XmlText.h"

#include "model/Windows1252.h"

#include <cstddef>
#include <cstring>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Folds only a to z, without the locale, which is enough for encoding names; other bytes must
// match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

// Gives -1 for a character that is no digit in `base`, so the letter in "&#1F;" makes the whole
// reference invalid.
int DigitValue(char c, int base) {
    if (c >= '0' && c <= '9') return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Decodes the entity starting at `amp`; returns how many bytes it took, 0 when it is none.
size_t DecodeEntity(std::string_view text, std::string& out) {
    static const struct {
        std::string_view name;
        char c;
    } kNamed[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    // These names match in lower case only and include their semicolon, so "&AMP;" and "&amp" are
    // no entities here.
    for (const auto& n : kNamed)
        if (text.substr(0, n.name.size()) == n.name) {
            out.push_back(n.c);
            return n.name.size();
        }
    // The shortest numeric reference, such as "&#9;", has four bytes; this check also makes
    // reading text[2] safe.
    if (text.size() < 4 || text[1] != '#') return 0;
    const int base = (text[2] == 'x' || text[2] == 'X') ? 16 : 10;
    size_t i = base == 16 ? 3 : 2;
    const size_t first = i;
    char32_t c = 0;
    for (; i < text.size() && text[i] != ';'; ++i) {
        const int d = DigitValue(text[i], base);
        if (d < 0) return 0;
        // For "&#233;" the value goes 2, 23, 233, and the function returns 6. Testing the limit
        // after every digit keeps a long run of digits from wrapping round 32 bits into a valid
        // code point.
        c = c * static_cast<char32_t>(base) + static_cast<char32_t>(d);
        if (c > 0x10FFFF) return 0;
    }
    // Refuses a reference without digits ("&#x;") and one whose semicolon is missing. `out` is
    // untouched up to here, so the caller can keep the ampersand as text.
    if (i == first || i >= text.size()) return 0;
    // Surrogates are not characters and have no valid UTF-8 form; zero would put a NUL into the
    // text.
    if (c == 0 || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    AppendCodePointAsUtf8(c, out);
    return i + 1;
}

struct ErrorText {
    tinyxml2::XMLError error;
    const char* text;
};

// One row per XMLError, in enum order (checked below): the description that follows "Erreur lors
// du chargement : " in the message and the log. Keep the texts as they are: users and bug reports
// quote them.
constexpr ErrorText kErrorTexts[] = {
    {tinyxml2::XML_SUCCESS, "No error"},
    {tinyxml2::XML_NO_ATTRIBUTE, "Attribute missing."},
    {tinyxml2::XML_WRONG_ATTRIBUTE_TYPE, "Attribute of the wrong type."},
    {tinyxml2::XML_ERROR_FILE_NOT_FOUND, "Failed to open file"},
    {tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED, "Failed to open file"},
    {tinyxml2::XML_ERROR_FILE_READ_ERROR, "Failed to read file"},
    {tinyxml2::XML_ERROR_PARSING_ELEMENT, "Error parsing Element."},
    {tinyxml2::XML_ERROR_PARSING_ATTRIBUTE, "Error reading Attributes."},
    {tinyxml2::XML_ERROR_PARSING_TEXT, "Error reading Element value."},
    {tinyxml2::XML_ERROR_PARSING_CDATA, "Error parsing CDATA."},
    {tinyxml2::XML_ERROR_PARSING_COMMENT, "Error parsing Comment."},
    {tinyxml2::XML_ERROR_PARSING_DECLARATION, "Error parsing Declaration."},
    {tinyxml2::XML_ERROR_PARSING_UNKNOWN, "Error parsing Unknown."},
    {tinyxml2::XML_ERROR_EMPTY_DOCUMENT, "Error document empty."},
    {tinyxml2::XML_ERROR_MISMATCHED_ELEMENT, "Error reading end tag."},
    {tinyxml2::XML_ERROR_PARSING, "Error parsing document."},
    {tinyxml2::XML_CAN_NOT_CONVERT_TEXT, "Error converting text."},
    {tinyxml2::XML_NO_TEXT_NODE, "Element has no text."},
    {tinyxml2::XML_ELEMENT_DEPTH_EXCEEDED, "Error: elements nested too deeply."},
};

// XmlErrorText uses the error code as an index, so a row out of place would silently give another
// error's text. Run at compile time, this turns such a slip into a build error.
constexpr bool TableInEnumOrder() {
    for (size_t i = 0; i < sizeof kErrorTexts / sizeof kErrorTexts[0]; ++i)
        if (kErrorTexts[i].error != static_cast<tinyxml2::XMLError>(i)) return false;
    return true;
}
static_assert(sizeof kErrorTexts / sizeof kErrorTexts[0] == tinyxml2::XML_ERROR_COUNT,
              "every XMLError needs a text");
static_assert(TableInEnumOrder(), "the error table follows the enum order");

}  // namespace

bool DeclaresUtf8(std::string_view bytes) {
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xEF &&
        static_cast<unsigned char>(bytes[1]) == 0xBB && static_cast<unsigned char>(bytes[2]) == 0xBF)
        return true;
    size_t i = 0;
    while (i < bytes.size() && IsBlank(bytes[i])) ++i;
    if (bytes.substr(i, 5) != "<?xml") return false;
    // A declaration is short; never scan a whole malformed file for its end.
    std::string_view decl = bytes.substr(i, 512);
    // When no "?>" lies within the 512 bytes, find gives npos and substr keeps the whole piece.
    decl = decl.substr(0, decl.find("?>"));
    size_t at = decl.find("encoding");
    if (at == std::string_view::npos) return false;
    at += 8;
    while (at < decl.size() && IsBlank(decl[at])) ++at;
    if (at >= decl.size() || decl[at] != '=') return false;
    ++at;
    while (at < decl.size() && IsBlank(decl[at])) ++at;
    if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\'')) return false;
    const char quote = decl[at++];
    // The closing quote must be the same character as the opening one, single or double.
    const size_t end = decl.find(quote, at);
    if (end == std::string_view::npos) return false;
    const std::string_view name = decl.substr(at, end - at);
    return EqualsNoCase(name, "UTF-8") || EqualsNoCase(name, "UTF8");
}

// Must agree with EscapeAttribute on which characters change. NUL counts too, since it has to be
// dropped.
bool NeedsAttributeEscape(std::string_view value) {
    for (char c : value) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '&' || c == '<' || c == '>' || c == '"') return true;
    }
    return false;
}

void EscapeAttribute(std::string_view value, std::string& out) {
    static const char kHex[] = "0123456789ABCDEF";
    out.clear();
    out.reserve(value.size() + 16);
    for (char c : value) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters; the unsigned copy lets UTF-8 sequences through unchanged.
        const unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '"': out += "&quot;"; continue;
        default: break;
        }
        if (u == 0) continue;
        if (u < 0x20) {
            out += "&#x";
            // The high digit is written only when it is not zero: a line feed gives "&#xA;", 0x1F
            // gives "&#x1F;".
            if (u >= 0x10) out += kHex[u >> 4];
            out += kHex[u & 0xF];
            out += ';';
            continue;
        }
        out += c;
    }
}

bool DocumentIsUtf8(const tinyxml2::XMLDocument& doc) {
    if (doc.HasBOM()) return true;
    const tinyxml2::XMLNode* first = doc.FirstChild();
    const tinyxml2::XMLDeclaration* declaration = first ? first->ToDeclaration() : nullptr;
    if (!declaration || !declaration->Value()) return false;
    // The parser keeps the declaration without its "<?" and "?>", which DeclaresUtf8 looks for, so
    // they are put back.
    return DeclaresUtf8("<?" + std::string(declaration->Value()) + "?>");
}

namespace {

// Decodes `text` whose first `plain` bytes are known to need nothing, and some byte after them does.
void DecodeAfterPlain(std::string_view text, size_t plain, bool windows1252, std::string& out) {
    // The byte that ended the plain run may be a Windows-1252 one rather than an ampersand;
    // without any ampersand the loop is skipped and the last append converts everything.
    size_t amp = text.find('&', plain);
    out.clear();
    out.reserve(text.size() + 8);
    auto append = [&out, windows1252](std::string_view piece) {
        if (windows1252)
            AppendCp1252AsUtf8(piece, out);
        else
            out.append(piece.data(), piece.size());
    };
    size_t start = 0;
    while (amp != std::string_view::npos) {
        append(text.substr(start, amp - start));
        // The entity's character goes into `out` as UTF-8 directly, past `append`, which would
        // convert it a second time.
        const size_t used = DecodeEntity(text.substr(amp), out);
        if (used == 0) out.push_back('&');
        // Resumes after the entity in the source, so decoded text is not decoded again: "&amp;lt;"
        // gives "&lt;". After a lone ampersand it moves one byte on.
        start = amp + (used == 0 ? 1 : used);
        amp = text.find('&', start);
    }
    append(text.substr(start));
}

}  // namespace

void DecodeAttribute(const char* value, bool windows1252, std::string& out) {
    // Most values are plain ASCII without escapes: find that out in the same pass as the length.
    const unsigned char highest = windows1252 ? 0x7F : 0xFF;
    const char* p = value;
    while (*p && *p != '&' && static_cast<unsigned char>(*p) <= highest) ++p;
    const size_t plain = static_cast<size_t>(p - value);
    if (!*p) {
        out.assign(value, plain);
        return;
    }
    // strlen starts at the stopping byte, so the plain prefix is not measured twice.
    DecodeAfterPlain(std::string_view(value, plain + std::strlen(p)), plain, windows1252, out);
}

// `text` must not view `out`, which the slow path clears before reading `text`.
void DecodeAttribute(std::string_view text, bool windows1252, std::string& out) {
    const unsigned char highest = windows1252 ? 0x7F : 0xFF;
    size_t plain = 0;
    while (plain < text.size() && text[plain] != '&' && static_cast<unsigned char>(text[plain]) <= highest) ++plain;
    if (plain == text.size()) {
        out.assign(text.data(), text.size());
        return;
    }
    DecodeAfterPlain(text, plain, windows1252, out);
}

const char* XmlErrorText(tinyxml2::XMLError error) {
    const int i = static_cast<int>(error);
    // Checked before indexing, since a cast can give the enum a value that has no row.
    if (i < 0 || i >= tinyxml2::XML_ERROR_COUNT) return "Unknown error.";
    return kErrorTexts[i].text;
}
