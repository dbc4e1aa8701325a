/*
 * Checks the game-data encoder and decoder, both in memory and on files, against Crypto++ as an
 * independent reference. Seeded byte strings go through EncodeGameBytes, and the resulting text is
 * examined as lines, as raw decoded bytes and through DecodeGameBytes. Damaged copies of a good
 * text then show which French message each kind of damage brings. The file tests do the same
 * through EncodeGameFile and DecodeGameFile in a temporary folder, where the folder listing shows
 * what a success or a failure leaves behind.
 */
#include "gamedata/LegacyCipher.h"

#include "tests/compiler/ExportTestSupport.h"

#include <crypto++/base64.h>
#include <crypto++/default.h>
#include <crypto++/filters.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

const std::string kPhrase = "Ab3dE5gH7jK9mN1pQ3sT";   // any 20 letters and digits; the real one is a setting

// The same size and seed give the same content on each run, so a failure can be reproduced. The
// content may hold any byte value, zero bytes and line feeds included, which a text-minded encoder
// would spoil.
std::string Bytes(size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(n, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string Base64Decoded(const std::string& text) {
    std::string raw;
    // Passing true pumps the whole text through during construction, so raw is complete when the
    // statement ends. Each filter owns the one attached to it, hence the bare new. The decoder
    // skips line feeds, so the wrapped text needs no joining first.
    CryptoPP::StringSource(text, true, new CryptoPP::Base64Decoder(new CryptoPP::StringSink(raw)));
    return raw;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // A line feed ends a line and does not start another: "ab\ncd\n" gives two lines, with no
    // empty third one. The substr after the loop picks up a tail that has no line feed.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::string Encoded(const std::string& plain, const std::string& phrase = kPhrase) {
    std::string text, error;
    // An EXPECT is needed here because the ASSERT macros return without a value and do not compile
    // in a function returning a string. A failed encoding therefore lets the caller go on with
    // whatever text holds.
    EXPECT_TRUE(EncodeGameBytes(plain, phrase, text, error)) << error;
    return text;
}

}  // namespace

TEST(LegacyCipher, RoundTripsByteForByteInSeventyTwoColumnLines) {
    struct Case { size_t size; const char* why; };
    static const Case kCases[] = {
        {0, "empty project file: one block of padding"},
        {7, "one byte short of a block"},
        {8, "a whole block: padding takes a block of its own"},
        {53, "the 72-character line ends inside the text"},
        {54, "exactly one full line of Base64"},
        {5000, "many lines"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        const std::string plain = Bytes(c.size, static_cast<unsigned>(c.size));
        const std::string text = Encoded(plain);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        // With 53 bytes the padded text takes 56, and the 16 bytes ahead of it make 72 raw bytes,
        // which is 96 Base64 characters: one line of 72 and one of 24. With 8 bytes the padding
        // adds a second block, giving 16 + 16 = 32 raw bytes.
        const std::vector<std::string> lines = Lines(text);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (i + 1 < lines.size()) EXPECT_EQ(lines[i].size(), 72u) << "line " << i;
            else EXPECT_LE(lines[i].size(), 72u);
        }
        // Salt and key check, then the text padded to whole 8-byte blocks (at least one byte of padding).
        EXPECT_EQ(Base64Decoded(text).size(), 16 + 8 * ((c.size + 1 + 7) / 8));
        std::string back, error;
        ASSERT_TRUE(DecodeGameBytes(text, kPhrase, back, error)) << error;
        // Comparing std::string objects covers the length too, so bytes lost after an embedded
        // zero would show.
        EXPECT_EQ(back, plain);
    }
}

TEST(LegacyCipher, SaltMakesEachRunDifferentAndTheNewDefaultFormatRejectsIt) {
    const std::string plain = "<Jeu>texte</Jeu>";
    const std::string first = Encoded(plain);
    EXPECT_NE(first, Encoded(plain));
    // The data is the older byte format, not the AES one that DefaultDecryptor now reads.
    std::string out;
    // A mismatch is signalled by an exception thrown out of the StringSource constructor, so the
    // flag is what tells a refusal from a run that ended with other output.
    bool rejected = false;
    try {
        CryptoPP::StringSource(first, true,
                               new CryptoPP::Base64Decoder(new CryptoPP::DefaultDecryptor(kPhrase.c_str(),
                                                                                          new CryptoPP::StringSink(out))));
    } catch (const CryptoPP::Exception&) {
        rejected = true;
    }
    EXPECT_TRUE(rejected || out != plain);
    EXPECT_TRUE(rejected) << "DefaultDecryptor accepted the key check";
}

// Decoding here bypasses DecodeGameBytes, so a mistake made alike in the project's encoder and
// decoder, which a round trip would hide, shows up.
TEST(LegacyCipher, MatchesLegacyDecryptorDirectly) {
    const std::string plain = Bytes(300, 7);
    std::string out;
    CryptoPP::StringSource(Encoded(plain), true,
                           new CryptoPP::Base64Decoder(
                               new CryptoPP::LegacyDecryptor(kPhrase.c_str(), new CryptoPP::StringSink(out))));
    EXPECT_EQ(out, plain);
}

TEST(LegacyCipher, RefusesBadDataWithAFrenchMessageAndLeavesTheOutputAlone) {
    std::string plain = Bytes(400, 3);
    plain.back() = 'z';   // no padding byte: a message cut after it cannot pass for a whole one
    const std::string good = Encoded(plain);
    std::string badKeyCheck = good;
    // Swapping one letter of the alphabet for another keeps the length and the Base64 form valid,
    // so the damage can be noticed only by the key check. The character at index 14 carries bits
    // of decoded bytes 10 and 11.
    badKeyCheck[14] = badKeyCheck[14] == 'A' ? 'B' : 'A';   // decoded bytes 8..15 hold the key check
    std::string raw = Base64Decoded(good);
    // 400 bytes is a whole number of blocks, so padding has a block of its own and raw holds 16 +
    // 408 = 424 bytes. Removing 8 leaves whole blocks whose last plain byte is 'z', value 122,
    // which cannot be a padding length of 1 to 8.
    raw.resize(raw.size() - 8);   // the last block gone: what is left ends on the message's own bytes
    std::string lastBlockGone;
    CryptoPP::StringSource(raw, true, new CryptoPP::Base64Encoder(new CryptoPP::StringSink(lastBlockGone), true, 72));
    struct Case { std::string text; std::string phrase; const char* expected; const char* why; };
    const Case kCases[] = {
        {good, "Zz3dE5gH7jK9mN1pQ3sT", "phrase de passe", "another phrase"},
        {good, "", "phrase de passe", "empty phrase"},
        {good.substr(0, good.size() - 3), kPhrase, "endommag", "cut inside a group of four"},
        {good.substr(0, good.size() - 5), kPhrase, "tronquées", "the last group of four missing"},
        {good.substr(0, good.size() - 74), kPhrase, "tronquées", "last line missing"},
        {good.substr(0, 20), kPhrase, "tronquées", "shorter than salt and key check"},
        {"", kPhrase, "tronquées", "empty file"},
        {"abc*" + good, kPhrase, "Base64", "a character outside the alphabet"},
        {"<?xml version=\"1.0\"?>\n<Jeu/>\n", kPhrase, "Base64", "a plain project file"},
        {badKeyCheck, kPhrase, "phrase de passe", "a letter changed in the key check"},
        {lastBlockGone, kPhrase, "endommagées", "cut at a block boundary"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        // The marker text shows that a failed decode does not clear or partly fill the caller's
        // string.
        std::string out = "avant", error;
        EXPECT_FALSE(DecodeGameBytes(c.text, c.phrase, out, error));
        EXPECT_EQ(out, "avant");
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(LegacyCipher, FilesGoThroughATemporaryNameAndAFailureKeepsTheOldFile) {
    TempFolder folder;
    const std::string plain = Bytes(1000, 11);
    WriteBytes(folder / "compil.jov", plain);
    std::string error;
    ASSERT_TRUE(EncodeGameFile(folder / "compil.jov", folder / "gam.eov", kPhrase, error)) << error;
    // The exact listing also proves that no temporary file stays in the folder after a success.
    EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"compil.jov", "gam.eov"}));
    std::string back;
    ASSERT_TRUE(DecodeGameFile(folder / "gam.eov", kPhrase, back, error)) << error;
    EXPECT_EQ(back, plain);

    // A missing source: the previous data file stays as it was.
    const std::string before = ReadWholeFile(folder / "gam.eov");
    // Emptied before each new call, so that a message left from an earlier one cannot satisfy the
    // search below.
    error.clear();
    EXPECT_FALSE(EncodeGameFile(folder / "absent.jov", folder / "gam.eov", kPhrase, error));
    EXPECT_NE(error.find(folder / "absent.jov"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(folder / "gam.eov"), before);
    // An output folder that does not exist.
    error.clear();
    EXPECT_FALSE(EncodeGameFile(folder / "compil.jov", folder / "nulle/part/gam.eov", kPhrase, error));
    EXPECT_NE(error.find("Impossible d'écrire"), std::string::npos) << error;
    EXPECT_EQ(FolderNames(folder.Path()), (std::vector<std::string>{"compil.jov", "gam.eov"}));

    // Reading: a missing file and a folder in its place are both named.
    for (const std::string& path : {folder / "absent.eov", folder.Path()}) {
        error.clear();
        EXPECT_FALSE(DecodeGameFile(path, kPhrase, back, error));
        EXPECT_NE(error.find("introuvable"), std::string::npos) << error;
    }
}
