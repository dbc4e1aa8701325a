#include "model/AttributeCounter.h"
#include "model/Game.h"
#include "model/ProjectFileReader.h"

#include "ProjectFileTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace {

// The same count written the plain way, one construct at a time, to check the fast scanner against.
size_t PlainMostAttributes(std::string_view s) {
    constexpr size_t npos = std::string_view::npos;
    const auto startsAt = [s](size_t at, std::string_view mark) { return s.substr(at, mark.size()) == mark; };
    const auto past = [s](std::string_view mark, size_t from) {
        const size_t at = s.find(mark, from);
        return at == npos ? npos : at + mark.size();
    };
    size_t most = 0;
    for (size_t at = s.find('<'); at != npos; at = s.find('<', at)) {
        ++at;
        if (startsAt(at, "!--")) {
            at = past("-->", at + 3);
        } else if (startsAt(at, "![CDATA[")) {
            at = past("]]>", at + 8);
        } else if (startsAt(at, "?")) {
            at = past("?>", at + 1);
        } else if (startsAt(at, "!") || startsAt(at, "/")) {
            at = past(">", at);
        } else {
            // A start tag: its "=" outside quoted values, up to its ">" or a "<" that opens anew.
            size_t count = 0;
            for (; at < s.size() && s[at] != '>' && s[at] != '<'; ++at) {
                if (s[at] == '"' || s[at] == '\'') {
                    at = s.find(s[at], at + 1);
                    if (at == npos) break;
                } else if (s[at] == '=') {
                    most = std::max(most, ++count);
                }
            }
        }
    }
    return most;
}

// Piece sizes around the scanner's 64-byte blocks, and the whole text at once.
const size_t kPieceSizes[] = {SIZE_MAX, 1, 2, 3, 63, 64, 65, 66, 127, 128, 129, 1000};

void ExpectSameCount(std::string_view text) {
    const size_t expected = PlainMostAttributes(text);
    for (const size_t piece : kPieceSizes) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        ASSERT_EQ(AttributeCounter::MostOnOneElement(text, piece), expected);
    }
}

// Texts made of markup fragments in random order, so every construct starts and ends at every
// place of a block and of a piece, inside and outside every other.
std::string RandomMarkup(std::mt19937& random) {
    static const char* const kFragments[] = {
        "<", ">", "\"", "'", "=", "/", "!", "?", "-", "[", "]", " ", "\n", "a", "\xe9", "<a", "</a>", "/>",
        "<!--", "-->", "--", "<![CDATA[", "]]>", "<![CDAT", "<?", "?>", "<!DOCTYPE x", "<!-", " b=\"1\"", " c='2'",
        " d=3", "<Objet nom=\"x\" x=\"0\">", "plain text between tags ", "\"quoted = > <\"",
    };
    std::uniform_int_distribution<size_t> pick(0, std::size(kFragments) - 1);
    std::uniform_int_distribution<int> length(0, 300);
    const int pieces = length(random) * (random() % 8 == 0 ? 20 : 1);
    std::string text;
    for (int i = 0; i < pieces; ++i) text += kFragments[pick(random)];
    return text;
}

// One tag with `count` attributes, placed after `offset` bytes of text.
std::string TagWithAttributes(size_t offset, int count, const char* value) {
    std::string text(offset, ' ');
    text += "<Scene";
    for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=" + value;
    return text + "/>";
}

}  // namespace

TEST(AttributePreScan, AgreesWithThePlainCountOnGeneratedMarkup) {
    std::mt19937 random(20261218);
    for (int i = 0; i < 3000; ++i) {
        const std::string text = RandomMarkup(random);
        SCOPED_TRACE(text);
        ASSERT_NO_FATAL_FAILURE(ExpectSameCount(text));
    }
}

TEST(AttributePreScan, AgreesWithThePlainCountAroundTheLimitAtEveryOffset) {
    for (size_t offset = 0; offset < 140; ++offset)
        for (const int count : {63, 64, 65, 66})
            for (const char* value : {"\"1\"", "'1'", "\"<>=\"", "'\"='"}) {
                const std::string text = TagWithAttributes(offset, count, value);
                SCOPED_TRACE(text);
                ASSERT_NO_FATAL_FAILURE(ExpectSameCount(text));
            }
}

TEST(AttributePreScan, AgreesWithThePlainCountOnEveryTestFile) {
    namespace fs = std::filesystem;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(ORVELLA_TEST_DATA)) {
        if (!entry.is_regular_file()) continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_NO_FATAL_FAILURE(ExpectSameCount(bytes));
        ++files;
    }
    EXPECT_GT(files, 0);
}

// A file is read in pieces of 64 KB: a tag or a comment whose "<" ends a piece is told by the first
// byte of the next one.
TEST(AttributePreScan, FileReadInPiecesCountsAsAWhole) {
    TempFolder folder;
    const std::string path = folder / "Jeu.jov";
    std::string attributes;
    for (int i = 0; i < 65; ++i) attributes += " a" + std::to_string(i) + "=\"1\"";
    const std::string head = "<Game>";
    wxLogNull quiet;
    for (size_t open = 65536 - 70; open < 65536 + 70; ++open) {
        for (const bool comment : {false, true}) {
            const std::string element = comment ? "<!--" + attributes + "-->" : "<a" + attributes + "/>";
            WriteBytes(path, head + std::string(open - head.size(), ' ') + element + "</Game>");
            SCOPED_TRACE("\"<\" at " + std::to_string(open) + (comment ? " opening a comment" : " opening a tag"));
            Game game;
            std::string error;
            EXPECT_EQ(ProjectFileReader::ReadFile(path, game, error), comment);
        }
    }
}
