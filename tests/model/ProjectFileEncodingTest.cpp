/*
 * Checks the conversion between Windows-1252 and UTF-8 and the helpers for XML text: encoding
 * detection, attribute escaping and decoding, and error wording. Each test calls the functions
 * directly on short strings, mostly from tables of input and expected result, without files or
 * shared state.
 */
#include "model/Windows1252.h"
#include "model/XmlText.h"

#include <gtest/gtest.h>

#include <string>

TEST(Windows1252, EveryByteSurvivesTheTripThroughUtf8) {
    std::string all;
    // Zero is left out, giving 255 bytes. The counter is an int because an 8-bit one could never
    // reach 256 and the loop would not end.
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = Cp1252ToUtf8(all);
    std::string back;
    ASSERT_TRUE(Utf8ToCp1252(utf8, back));
    EXPECT_EQ(back, all);
}

TEST(Windows1252, DecodesTheCodePageNotLatin1) {
    struct Row {
        const char* bytes;
        const char* utf8;
    };
    // Each row is checked in both directions. Byte 0x80 must give the euro sign, where Latin-1
    // would give U+0080. An unassigned byte keeps its number as a code point: 0x81 becomes U+0081,
    // in UTF-8 C2 81.
    static const Row kRows[] = {
        {"\x80", "€"},
        {"\xE9t\xE9", "été"},
        {"\x9C\x8C", "œŒ"},
        {"\x85\x96\x97", "…–—"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},   // unassigned bytes
        {"plain ASCII text longer than eight bytes", "plain ASCII text longer than eight bytes"},
    };
    for (const Row& row : kRows) {
        EXPECT_EQ(Cp1252ToUtf8(row.bytes), row.utf8) << row.utf8;
        std::string back;
        EXPECT_TRUE(Utf8ToCp1252(row.utf8, back));
        EXPECT_EQ(back, row.bytes);
    }
}

TEST(Windows1252, RefusesWhatTheCodePageCannotHold) {
    static const char* const kRows[] = {
        "ā",                      // Latin Extended-A outside the code page
        "你好",
        "\xF0\x9F\x98\x80",       // emoji, four bytes
        "\xC2\x80",               // U+0080: the byte 0x80 is the euro sign
        "abc\xC3",                // cut sequence
        "\xC0\x80",               // overlong NUL
        "\xED\xA0\x80",           // surrogate
        "\xFF",
    };
    for (const char* text : kRows) {
        std::string out;
        // PrintToString escapes unprintable bytes, so broken sequences stay readable in the
        // message. What out holds after a refusal is not checked.
        EXPECT_FALSE(Utf8ToCp1252(text, out)) << ::testing::PrintToString(std::string(text));
    }
}

TEST(Windows1252, HighByteScanSeesBytesPastTheWordLoop) {
    // These are 19 bytes, two words of eight and three left over. In the next line the high byte
    // is the nineteenth, and "0123\x80" is shorter than one word.
    EXPECT_FALSE(HasHighBytes("0123456789abcdefXYZ"));
    EXPECT_TRUE(HasHighBytes("0123456789abcdefXY\xE9"));
    EXPECT_TRUE(HasHighBytes("0123\x80"));
    EXPECT_FALSE(HasHighBytes(""));
}

TEST(XmlText, DeclarationSniffing) {
    struct Row {
        const char* start;
        bool utf8;
    };
    // Case, quote style, spaces around the equals sign and a missing hyphen make no difference,
    // but the encoding must stand inside a finished declaration. A byte-order mark is enough by
    // itself.
    static const Row kRows[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\" ?><Game/>", true},
        {"<?xml version='1.0' encoding = 'utf-8'?><Game/>", true},
        {"  \r\n<?xml version=\"1.0\" encoding=\"utf8\"?>", true},
        {"\xEF\xBB\xBF<Game/>", true},   // byte-order mark
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?><Game/>", false},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>", false},
        {"<?xml version=\"1.0\"?><Game encoding=\"UTF-8\"/>", false},   // not in the declaration
        {"<Game/>", false},
        {"<?xml encoding=\"UTF-8", false},   // unterminated
        {"", false},
    };
    for (const Row& row : kRows) EXPECT_EQ(DeclaresUtf8(row.start), row.utf8) << row.start;
}

TEST(XmlText, AttributeEscapingKeepsLineBreaksAndTabs) {
    std::string out;
    EscapeAttribute("a&b<c>\"d'\te\r\nf\x01g", out);
    // An XML parser turns plain tabs and line breaks in attribute values into spaces, so they are
    // written as references. The apostrophe stays, which suits values in double quotes only.
    EXPECT_EQ(out, "a&amp;b&lt;c&gt;&quot;d'&#x9;e&#xD;&#xA;f&#x1;g");
    EXPECT_TRUE(NeedsAttributeEscape("line\nbreak"));
    EXPECT_FALSE(NeedsAttributeEscape("é'plain"));
}

TEST(XmlText, AttributeDecodingTellsFileBytesFromReferences) {
    struct Row {
        const char* raw;
        bool windows1252;
        const char* utf8;
    };
    // The flag affects raw bytes only: with it, 0x80 gives the euro sign while &#128; still gives
    // U+0080. Unknown, unfinished or invalid references, such as zero, surrogates or numbers above
    // 10FFFF, stay as written.
    static const Row kRows[] = {
        {"caf\xE9 &#233; &#xE9;", true, "café é é"},   // byte and references give the same letter
        {"caf\xC3\xA9 &#233;", false, "café é"},
        {"&amp;&lt;&gt;&quot;&apos;", false, "&<>\"'"},
        {"&#x20AC;&#128; \x80\x81", true, "€\xC2\x80 €\xC2\x81"},   // references are Unicode
        {"&#xD;&#xA;&#9;", false, "\r\n\t"},
        {"a &b; &#; &#x; &#0; &#xD800; &#x110000; &#12", false, "a &b; &#; &#x; &#0; &#xD800; &#x110000; &#12"},
        {"&amp", true, "&amp"},
        {"&#x1F600;", false, "\xF0\x9F\x98\x80"},
        {"", true, ""},
    };
    for (const Row& row : kRows) {
        // The old content proves that the result replaces the string instead of being appended,
        // even for empty input.
        std::string out = "old";
        DecodeAttribute(row.raw, row.windows1252, out);
        EXPECT_EQ(out, row.utf8) << row.raw;
    }
}

TEST(XmlText, ErrorTextsUseTheKnownWording) {
    EXPECT_STREQ(XmlErrorText(tinyxml2::XML_ERROR_FILE_NOT_FOUND), "Failed to open file");
    EXPECT_STREQ(XmlErrorText(tinyxml2::XML_ERROR_EMPTY_DOCUMENT), "Error document empty.");
    EXPECT_STREQ(XmlErrorText(tinyxml2::XML_ERROR_PARSING_ATTRIBUTE), "Error reading Attributes.");
    // A code without its own wording gets this general text, so the caller can print the result
    // without a null check.
    EXPECT_STREQ(XmlErrorText(static_cast<tinyxml2::XMLError>(999)), "Unknown error.");
}
