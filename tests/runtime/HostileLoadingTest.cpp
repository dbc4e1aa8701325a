/*
 * Checks that loading copes with oversized pictures, files that are no pictures and scenes with
 * enormous lists. Loads that could hang go through RunIsolated with a time limit, so a freeze
 * gives an empty result and a failed assertion instead of a stuck run. What comes back is one
 * string, so the tests pack the sizes or counts they care about into it and compare it with a
 * string built on this side.
 */
#include "RuntimeTestKit.h"

#include "model/Game.h"
#include "model/PictureSize.h"
#include "runtime/GameIG.h"
#include "runtime/Loading.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"
#include "tests/model/Isolated.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace {

// A GIF whose screen is width × height with one 1 × 1 frame: a few dozen bytes that decode to the
// whole screen.
std::string WriteGif(const std::filesystem::path& folder, const std::string& name, unsigned width, unsigned height) {
    std::string b = "GIF89a";
    auto le16 = [&b](unsigned v) {
        // GIF stores 16-bit values low byte first: 8193, or 0x2001, is written as 01 20.
        b += static_cast<char>(v & 0xFF);
        b += static_cast<char>((v >> 8) & 0xFF);
    };
    le16(width);
    le16(height);
    // The length is given because the bytes include zeros, at which a plain literal would end.
    b += std::string("\x80\x00\x00", 3);                 // global table of 2 colours
    b += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
    b += ',';                                           // frame at 0,0 of 1 × 1
    le16(0);
    le16(0);
    le16(1);
    le16(1);
    b += '\0';
    b += std::string("\x02\x02\x44\x01\x00", 5);       // LZW: clear, 0, end
    b += ';';
    const std::string path = (folder / name).string();
    // The temporary stream is closed at the end of this statement, so the file is complete when
    // its path is returned.
    std::ofstream(path, std::ios::binary) << b;
    return path;
}

// The name also serves as the image's name in the bank and therefore appears in the expected log
// line. The loads flag chooses between the real size and the empty 0x0 placeholder.
struct PictureCase {
    const char* name;
    std::function<std::string(const std::filesystem::path&)> make;
    bool loads;
};

// The cases sit on both sides of the limit: 8192 is accepted and 8193 refused, even when the other
// side is a single pixel. The 16000 by 16000 GIF would take 1,024,000,000 bytes at four bytes per
// pixel.
const PictureCase kPictures[] = {
    {"PNG 8192 wide", [](const auto& f) { return kit::WritePicture(f, "a.png", 8192, 1); }, true},
    {"PNG 8193 wide", [](const auto& f) { return kit::WritePicture(f, "b.png", 8193, 1); }, false},
    {"PNG 8193 high", [](const auto& f) { return kit::WritePicture(f, "c.png", 1, 8193); }, false},
    {"BMP 8193 wide", [](const auto& f) { return kit::WritePicture(f, "d.bmp", 8193, 1); }, false},
    {"TGA 8193 high", [](const auto& f) { return kit::WritePicture(f, "e.tga", 1, 8193); }, false},
    {"JPEG 8193 wide", [](const auto& f) { return kit::WritePicture(f, "f.jpg", 8193, 8); }, false},
    {"JPEG 3 by 2", [](const auto& f) { return kit::WritePicture(f, "g.jpg", 3, 2); }, true},
    {"GIF 8193 wide", [](const auto& f) { return WriteGif(f, "h.gif", 8193, 1); }, false},
    {"GIF 16000 by 16000", [](const auto& f) { return WriteGif(f, "i.gif", 16000, 16000); }, false},
    {"GIF 5 by 4", [](const auto& f) { return WriteGif(f, "j.gif", 5, 4); }, true},
    {"named pipe", [](const auto& f) {
         // Opening a pipe for reading normally waits for a writer, and there is none here, so a
         // loader that simply opened it would run into the time limit.
         const std::string path = (f / "tube.png").string();
         mkfifo(path.c_str(), 0644);
         return path;
     }, false},
};

}  // namespace

// A picture too large for the canvas is refused from its header: log line and placeholder, as for
// one that does not load.
TEST(HostileLoading, PicturesAboveTheLargestTextureAreRefusedBeforeDecoding) {
    kit::ScopedFolder folder;
    Game game;
    for (const PictureCase& c : kPictures) {
        game.imageNames.push_back(c.name);
        game.imageFiles.push_back(c.make(folder.Path()));
    }
    const std::optional<std::string> outcome = RunIsolated(
        [&game] {
            GameIG gameIG;
            if (!LoadImages(game, gameIG)) return std::string("no default picture");
            std::string sizes;
            // Sizes are joined in bank order, each followed by a blank, which gives "8192x1 0x0
            // 0x0 0x0 0x0 0x0 3x2 0x0 0x0 5x4 0x0 ".
            for (const ImagePtr& image : gameIG.images)
                sizes += std::to_string(image->pixels.getSize().x) + "x" + std::to_string(image->pixels.getSize().y) + " ";
            return sizes;
        },
        30);
    ASSERT_TRUE(outcome.has_value()) << "blocked or froze";
    std::string expected;
    for (size_t i = 0; i < std::size(kPictures); ++i) {
        if (kPictures[i].loads) {
            // The expected size is read from the header, so the comparison also shows that header
            // and decoded picture agree.
            const std::optional<PictureSize> size = ReadPictureSize(game.imageFiles[i]);
            ASSERT_TRUE(size.has_value()) << kPictures[i].name;
            expected += std::to_string(size->width) + "x" + std::to_string(size->height) + " ";
        } else {
            expected += "0x0 ";
            EXPECT_EQ(folder.LogCount("Chargement images", "N'a pas pu charger le fichier " + game.imageFiles[i] +
                                                               " pour l'image nommé " + kPictures[i].name),
                      1)
                << kPictures[i].name;
        }
    }
    EXPECT_EQ(*outcome, expected);
}

TEST(HostileLoading, HeaderSizesMatchTheDecodedPictures) {
    kit::ScopedFolder folder;
    // Width and height differ in each case, so a reader that swapped them would fail.
    const struct {
        const char* file;
        unsigned width, height;
    } cases[] = {{"a.png", 7, 3}, {"b.bmp", 5, 9}, {"c.tga", 6, 2}, {"d.jpg", 17, 4}};
    for (const auto& c : cases) {
        const std::string path = kit::WritePicture(folder.Path(), c.file, c.width, c.height);
        const std::optional<PictureSize> size = ReadPictureSize(path);
        ASSERT_TRUE(size.has_value()) << c.file;
        EXPECT_EQ(size->width, c.width) << c.file;
        EXPECT_EQ(size->height, c.height) << c.file;
    }
    // The reader reports sizes above 8192 too; refusing them is a separate decision.
    const std::optional<PictureSize> gif = ReadPictureSize(WriteGif(folder.Path(), "e.gif", 16000, 15000));
    ASSERT_TRUE(gif.has_value());
    EXPECT_EQ(gif->width, 16000u);
    EXPECT_EQ(gif->height, 15000u);
    // These crafted files carry a header but no pixels, so a size can only come from the header.
    // Here the comment line and the blank before the width have to be skipped.
    std::ofstream(folder.Path() / "f.pnm", std::ios::binary) << "P6\n# commentaire\n 20000 3\n255\n";
    // The Radiance size line puts the height first: 12 rows of 9000 pixels.
    std::ofstream(folder.Path() / "g.hdr", std::ios::binary) << "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 12 +X 9000\n";
    // PSD stores the height before the width, high byte first: 0x0b is 11 and 0x2329 is 9001. The
    // explicit length of 26 keeps the zero bytes.
    std::ofstream(folder.Path() / "h.psd", std::ios::binary)
        << std::string("8BPS\0\1\0\0\0\0\0\0\0\3\0\0\0\x0b\0\0\x23\x29\0\x08\0\x03", 26);
    std::ofstream(folder.Path() / "i.txt", std::ios::binary) << "ceci n'est pas une image, mais un texte assez long";
    const struct {
        const char* file;
        std::optional<std::pair<unsigned, unsigned>> size;
    } crafted[] = {{"f.pnm", {{20000, 3}}}, {"g.hdr", {{9000, 12}}}, {"h.psd", {{9001, 11}}}, {"i.txt", {}},
                   {"absent.png", {}}};
    for (const auto& c : crafted) {
        const std::optional<PictureSize> size = ReadPictureSize((folder.Path() / c.file).string());
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.file;
        if (size) {
            EXPECT_EQ(std::make_pair(size->width, size->height), *c.size) << c.file;
        }
    }
}

namespace {

// Loads scene 0 of `game` in a child process; the number of errors reported, or nothing when it
// took too long.
std::optional<std::string> LoadSceneIsolated(const Game& game) {
    return RunIsolated(
        [&game] {
            GameIG gameIG;
            SceneIG scene;
            SceneWindow window;
            // The result is not checked because LoadScene refuses to run without the default
            // picture, which then shows as "not loaded".
            LoadImages(game, gameIG);
            if (!LoadScene(game, 0, scene, window, gameIG)) return std::string("not loaded");
            return std::to_string(scene.data.errorReport.messages.size()) + " " +
                   std::to_string(scene.objects.size());
        },
        20);
}

}  // namespace

// Shapes that once took minutes: each entry of the scene costs the same however many came before.
TEST(HostileLoading, SceneWithHugeListsLoadsInLinearTime) {
    kit::ScopedFolder folder;
    {
        // One animation with 200,000 directions: all but the animation's own slots are reported.
        Game game;
        Scene& scene = game.scenes.emplace_back();
        Object& object = scene.objects.emplace_back();
        object.name = "Tourne";
        Animation& animation = object.animations.emplace_back(8);
        animation.imageNames.assign(200000, "");
        animation.frameTimes.assign(200000, 0.1f);
        animation.loop.assign(200000, true);
        // Assigning 200,000 names does not resize the sprite lists, so their count tells how many
        // directions are within range. Empty names use the default picture without a report, so
        // just the excess ones are counted.
        const size_t slots = animation.sprites.size();
        const std::optional<std::string> outcome = LoadSceneIsolated(game);
        ASSERT_TRUE(outcome.has_value()) << "froze";
        EXPECT_EQ(*outcome, std::to_string(200000 - slots) + " 0");
    }
    {
        // 100,000 placements naming objects that do not exist: one report each.
        Game game;
        Scene& scene = game.scenes.emplace_back();
        scene.positions.resize(100000);
        // The names must differ, because a missing object placed several times is reported once.
        for (size_t i = 0; i < scene.positions.size(); ++i) scene.positions[i].objectName = "Fantôme " + std::to_string(i);
        const std::optional<std::string> outcome = LoadSceneIsolated(game);
        ASSERT_TRUE(outcome.has_value()) << "froze";
        EXPECT_EQ(*outcome, "100000 0");
    }
}
