/*
 * Converts TQX game files into a Game and checks what is added, what is logged and that a refusal
 * changes nothing. Fixture files go through ConvertFile, while small documents built in memory go
 * straight to Convert, with the folder of relative images as its second argument. Tests that start
 * from EditedGame can tell the user's own data from what the conversion added, and compare whole
 * games by their printed project text. A LogCatcher created before the conversion collects its
 * messages.
 */
#include "tqxconvert/TqxConverter.h"
#include "fuzz/TqxInputCheck.h"
#include "model/AttributeCounter.h"
#include "model/Game.h"
#include "model/ProjectFileReader.h"
#include "model/ProjectFileWriter.h"
#include "model/ResourcePaths.h"
#include "tests/compiler/ExportTestSupport.h"
#include "tests/model/FuzzCorpus.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// ORVELLA_TEST_DATA has to be a string literal, since it is joined to "/tqx/" by literal
// concatenation.
const std::string kFixtures = ORVELLA_TEST_DATA "/tqx/";

// A game the user was already working on: the conversion must add to it, or leave it as it was.
Game EditedGame() {
    // One image, one image folder and one scene: enough to see that additions come after them and
    // that the folder is left alone.
    Game game;
    game.name = "Mon jeu";
    game.author = "Moi";
    game.imageFiles = {"perso.png"};
    game.imageNames = {"perso"};
    game.imageFolders.emplace_back();
    game.imageFolders[0].imageNames = {"perso"};
    game.scenes.emplace_back();
    game.scenes[0].name = "Scene1";
    return game;
}

// The project file of a game: equal prints mean equal games, down to every list.
std::string Print(const Game& game) { return ProjectFileWriter::Print(game); }

// The position expected for one object of the menu. Entries follow the order of the scene's
// positions.
struct Placed {
    const char* name;
    float x, y;
};

// Needs five placements, in the order of the objects. A failed ASSERT returns from this helper
// alone, so the calling test goes on. The size checks come first because the loops index the lists
// without testing them.
void ExpectMenuScene(const Scene& scene, const std::vector<Placed>& placements) {
    EXPECT_EQ(scene.name, "Menu");
    ASSERT_EQ(scene.objects.size(), 5u);
    ASSERT_EQ(scene.positions.size(), 5u);
    const char* const objects[] = {"fond", "JouerBt", "QuitterBt", "ChargerBt", "ProposBt"};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(objects[i]);
        const Object& object = scene.objects[i];
        EXPECT_EQ(object.name, objects[i]);
        ASSERT_EQ(object.animations.size(), 1u);
        const Animation& animation = object.animations[0];
        EXPECT_TRUE(animation.typeNormal);
        // The background has its own image and the four buttons share one. The names keep their
        // closing ';', unlike those in the game's list of images.
        EXPECT_EQ(animation.imageNames, std::vector<std::string>{i == 0 ? "FondMM;" : "MMButton;"});
        EXPECT_EQ(animation.frameTimes, std::vector<float>{0});
        EXPECT_EQ(animation.loop, std::vector<bool>{false});
        const Position& position = scene.positions[i];
        EXPECT_EQ(position.objectName, placements[i].name);
        EXPECT_EQ(position.x, placements[i].x);
        EXPECT_EQ(position.y, placements[i].y);
        EXPECT_EQ(position.direction, 0);
        EXPECT_EQ(position.plane, 0);
        EXPECT_EQ(position.animation, 0);
    }
    ASSERT_EQ(scene.events.size(), 2u);
    struct Click {
        const char* button;
        const char* action;
        const char* parameter;
    };
    // Two of the four buttons have an event. Playing leads to "Scene1", the name of the scene
    // EditedGame starts with.
    const Click clicks[] = {{"JouerBt", "Scene", "Scene1"}, {"QuitterBt", "Quit", ""}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(clicks[i].button);
        const Event& event = scene.events[i];
        EXPECT_EQ(event.type, "AND");
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(event.conditionCodes, (std::vector<std::string>{"SourisSurObjet", "SourisBouton"}));
        EXPECT_EQ(event.conditionLocal, (std::vector<bool>{false, false}));
        EXPECT_EQ(event.conditionInverse, (std::vector<bool>{false, false}));
        // One inner list per condition, in the order of the codes: the button's name for the
        // first, the mouse button for the second.
        EXPECT_EQ(event.conditionParameters, (std::vector<std::vector<std::string>>{{clicks[i].button}, {"Left"}}));
        EXPECT_EQ(event.actionCodes, std::vector<std::string>{clicks[i].action});
        EXPECT_EQ(event.actionLocal, std::vector<bool>{false});
        EXPECT_EQ(event.actionParameters, std::vector<std::vector<std::string>>{{clicks[i].parameter}});
    }
}

// A small TQX file: "Info" with the given name and portable mark, "MainMenu" with the given text at
// every coordinate position.
std::string SmallGame(const std::string& name, const std::string& coordinate, const std::string& mark = "normal") {
    std::string info;
    // The converter goes by position: 0 is the name, 1 the author, 3 to 6 four images and 11 the
    // portable mark. The values go into the XML unescaped, so callers pass text that is already
    // escaped, such as "R&amp;D".
    const std::string values[] = {name, "Auteur", "", "a.png", "b.png", "c.png", "d.png", "", "", "", "", mark};
    for (const std::string& value : values) info += "<I value=\"" + value + "\"/>";
    std::string menu;
    // Entries 0 to 7 are "e.png", and entries 8 to 15 hold the text under test: x and y for each
    // of the four buttons.
    for (int p = 0; p < 16; ++p) menu += "<M value=\"" + (p >= 8 ? coordinate : std::string("e.png")) + "\"/>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><T><Info>" + info + "</Info><MainMenu>" + menu +
           "</MainMenu></T>";
}

}  // namespace

TEST(TqxConverter, FullGameAddsItsNameImagesAndMenuScene) {
    LogCatcher log;
    Game game = EditedGame();
    const std::string path = kFixtures + "full.tqx";
    ASSERT_TRUE(TqxConverter::ConvertFile(path, game));
    EXPECT_TRUE(log.entries.empty());

    // The file is Windows-1252: its accents arrive as UTF-8.
    EXPECT_EQ(game.name, "La Quête d'Ambre");
    EXPECT_EQ(game.author, "Mélanie Roux");
    // The user's image stays first and the five new ones follow, in the same order as their files
    // below.
    EXPECT_EQ(game.imageNames,
              (std::vector<std::string>{"perso", "MMButton", "Button", "Box", "ButtonSave", "FondMM"}));
    // Relative paths are taken from the TQX file's folder, so the images are found from anywhere.
    EXPECT_EQ(game.imageFiles,
              (std::vector<std::string>{"perso.png", kFixtures + "images/bouton_menu.png",
                                        kFixtures + "images/bouton.png", kFixtures + "images\\boite.png",
                                        kFixtures + "images/bouton_sauve.png", kFixtures + "images/fond_menu.png"}));
    // Starts at 1 because entry 0 is the user's "perso.png", not an image of the fixture. One path
    // keeps the backslash written in the TQX file, so the slashes are turned before the file is
    // looked for.
    for (size_t i = 1; i < game.imageFiles.size(); ++i)
        EXPECT_TRUE(IsRegularFile(WithForwardSlashes(game.imageFiles[i]))) << game.imageFiles[i];
    // The new images go into the general list alone. The user's folder gains nothing.
    ASSERT_EQ(game.imageFolders.size(), 1u);
    EXPECT_EQ(game.imageFolders[0].imageNames, std::vector<std::string>{"perso"});

    ASSERT_EQ(game.scenes.size(), 2u);
    EXPECT_EQ(game.scenes[0].name, "Scene1");
    // Objects are not listed from top to bottom: by y, ChargerBt (240) stands between JouerBt
    // (180) and QuitterBt (300).
    ExpectMenuScene(game.scenes[1], {{"fond", 0, 0},
                                     {"JouerBt", 240, 180},
                                     {"QuitterBt", 240, 300},
                                     {"ChargerBt", 240, 240},
                                     {"ProposBt", 240, 360}});

    // Saved and read back, the scene is the same (both events with their inverse flags "false").
    const std::string printed = Print(game);
    EXPECT_NE(printed.find("Contraire=\"false\""), std::string::npos);
    EXPECT_EQ(printed.find("Contraire=\"true\""), std::string::npos);
    // Read into an empty game, so equal prints mean that the saved text by itself carries
    // everything.
    Game reread;
    std::string error;
    ASSERT_TRUE(ProjectFileReader::Read(printed, reread, error)) << error;
    EXPECT_EQ(Print(reread), printed);

    // Each conversion adds again: a second scene "Menu" and the five images once more.
    ASSERT_TRUE(TqxConverter::ConvertFile(path, game));
    ASSERT_EQ(game.scenes.size(), 3u);
    EXPECT_EQ(game.scenes[2].name, "Menu");
    // One image of the user plus twice five makes 11. Names are not merged when they already
    // exist.
    EXPECT_EQ(game.imageNames.size(), 11u);
}

TEST(TqxConverter, RefusedOrUnreadableFilesLeaveTheGameAsItWas) {
    TempFolder folder;
    const std::string pipe = folder / "tube.tqx";
    // Opening a pipe for reading normally blocks until a writer comes, and none ever does here. A
    // converter that opened it in the usual way would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

    struct Case {
        std::string path;
        const char* error;
    };
    // The message shared by all cases but the portable one: malformed, missing and special files
    // are reported alike.
    const char* const kLoad = "Chargement d'un fichier";
    const Case cases[] = {
        // Name, author and the button images come before the portable mark: none of them may stay.
        {kFixtures + "portable.tqx",
         "Le jeu est en version portable. Ouvrez le d'abord avec Tessaquill et ré-enregistrez le normalement."},
        {kFixtures + "malformed.tqx", kLoad},
        {"", kLoad},   // no file chosen, or the choice cancelled
        {kFixtures + "absent.tqx", kLoad},
        {kFixtures + "images", kLoad},   // a folder
        {pipe, kLoad},                   // refused at once, never waited on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCatcher log;
        // A new game and a new log for each case, so a change made by one case cannot hide in the
        // next.
        Game game = EditedGame();
        EXPECT_FALSE(TqxConverter::ConvertFile(c.path, game));
        EXPECT_EQ(Print(game), Print(EditedGame()));
        // Comparing with a list of one also shows that the refusal is reported once, not repeated.
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.error});
        EXPECT_TRUE(log.Warnings().empty());
    }
}

namespace {

// Converts the full game into a game too large to copy under an address-space limit; 0 when the
// conversion failed with "Erreur" and left the game as it was.
int ConvertWithoutRoomForTheCopy() {
    // 64 << 20 is 67,108,864 bytes, or 64 MiB.
    const size_t large = size_t{64} << 20;
    LogCatcher log;
    Game game = EditedGame();
    // Filled before the memory in use is measured, so the limit already includes this name and is
    // tight for a second one.
    game.name.assign(large, 'x');
    size_t pages = 0;
    // The first number in statm is the whole address space in pages, the same quantity that
    // RLIMIT_AS limits.
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t used = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    // Leaves 32 MiB of room: a copy of the 64 MiB name cannot fit. The second value is the hard
    // limit. An unprivileged process that already has a finite one may not raise it, and the
    // function then returns 2.
    const rlimit limit = {used + large / 2, RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
    const bool converted = TqxConverter::ConvertFile(kFixtures + "full.tqx", game);
    // Compares sizes and fields instead of printing the game, because the printed text would need
    // another copy of the large name under the limit.
    const bool unchanged =
        game.name.size() == large && game.author == "Moi" && game.imageNames.size() == 1 && game.scenes.size() == 1;
    const bool reported = log.Errors() == std::vector<std::string>{"Erreur"};
    // && binds tighter than ?:, so 0 needs all three. The value becomes the exit status of the
    // child process.
    return !converted && unchanged && reported ? 0 : 1;
}

}  // namespace

// Any exception during the conversion (here an allocation the limit refuses) is reported as
// "Erreur" and the game stays as it was. Run in a child process, which alone gets the limit.
TEST(TqxConverterDeathTest, FailedAllocationIsReportedAndChangesNothing) {
#ifdef ORVELLA_SANITIZE
    GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#endif
    // In this style gtest starts the program again for the child instead of carrying on from a
    // plain fork, so the child measures its own fresh memory.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // _Exit ends the child at once, without destructors of globals or exit handlers that would run
    // under the limit. The empty pattern accepts whatever is on standard error.
    EXPECT_EXIT(std::_Exit(ConvertWithoutRoomForTheCopy()), ::testing::ExitedWithCode(0), "");
}

TEST(TqxConverter, MissingValueReadsAsEmptyWithOneWarning) {
    LogCatcher log;
    Game game = EditedGame();
    ASSERT_TRUE(TqxConverter::ConvertFile(kFixtures + "missing-value.tqx", game));
    EXPECT_EQ(game.name, "Sans auteur");
    // The missing author replaces "Moi" with an empty text: the old value is not kept as a
    // fallback.
    EXPECT_EQ(game.author, "");
    EXPECT_EQ(game.imageNames.size(), 6u);
    ASSERT_EQ(game.scenes.size(), 2u);
    // JouerBt has y = 0 because its value is the missing one. Entries count from 0 and coordinates
    // start at entry 8, so entry 9 is the first button's y.
    ExpectMenuScene(game.scenes[1], {{"fond", 0, 0},
                                     {"JouerBt", 100, 0},
                                     {"QuitterBt", 100, 180},
                                     {"ChargerBt", 100, 140},
                                     {"ProposBt", 100, 220}});
    EXPECT_TRUE(log.Errors().empty());
    // Both missing values are gathered into one warning that gives element and index.
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{"Des éléments du jeu TQX n'ont pas d'attribut \"value\" et ont été lus comme "
                                       "vides : Info 1, MainMenu 9."});
}

TEST(TqxConverter, GameWithoutMainMenuGetsItsButtonsAtTheOrigin) {
    LogCatcher log;
    Game game = EditedGame();
    ASSERT_TRUE(TqxConverter::ConvertFile(kFixtures + "no-main-menu.tqx", game));
    EXPECT_EQ(game.name, "Épreuve sans menu");
    EXPECT_EQ(game.author, "Zoé");
    // Four new images instead of five: FondMM comes from the MainMenu element and is not added
    // without it.
    EXPECT_EQ(game.imageNames, (std::vector<std::string>{"perso", "MMButton", "Button", "Box", "ButtonSave"}));
    ASSERT_EQ(game.scenes.size(), 2u);
    // The scene is still complete, with five objects and both events.
    ExpectMenuScene(game.scenes[1],
                    {{"fond", 0, 0}, {"JouerBt", 0, 0}, {"QuitterBt", 0, 0}, {"ChargerBt", 0, 0}, {"ProposBt", 0, 0}});
    EXPECT_TRUE(log.Errors().empty());
    // The missing element is a warning and not an error, since the conversion succeeds.
    EXPECT_EQ(log.Warnings(),
              std::vector<std::string>{"Le jeu TQX n'a pas d'élément \"MainMenu\" : le fond du menu n'a pas été "
                                       "repris et les boutons sont placés en (0, 0)."});
}

TEST(TqxConverter, CoordinatesReadAsAtoiButClamped) {
    struct Row {
        const char* text;
        float value;
    };
    // One sign at most is read, so "+-1" has no digits after its sign and gives 0. The clamped
    // limits go through the same int to float conversion as the expected values: INT_MAX becomes
    // 2147483648.
    const Row rows[] = {
        {"120", 120},
        {"  42", 42},   // leading blanks
        {"+35", 35},
        {"-10", -10},
        {"300px", 300},   // the leading digits only
        {"abc", 0},
        {"", 0},
        {"+-1", 0},
        {"99999999999", static_cast<float>(INT_MAX)},   // clamped, where atoi overflowed
        {"-99999999999", static_cast<float>(INT_MIN)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        LogCatcher log;
        Game game;
        ASSERT_TRUE(TqxConverter::Convert(SmallGame("Jeu", row.text), "", game));
        const Scene& menu = game.scenes.back();
        // Starts at 1 because position 0 is the background, which does not take its place from the
        // coordinates.
        for (size_t i = 1; i < 5; ++i) {
            EXPECT_EQ(menu.positions[i].x, row.value) << menu.positions[i].objectName;
            EXPECT_EQ(menu.positions[i].y, row.value) << menu.positions[i].objectName;
        }
        // Text that is not a number is accepted silently, without even a warning.
        EXPECT_TRUE(log.entries.empty());
    }
}

TEST(TqxConverter, ValuesAreDecodedAndOnlyPortableRefuses) {
    // The name and the mark are written as they stand in the XML. expectedName is the decoded
    // text, or "" when the game is refused.
    struct Row {
        std::string name;
        std::string mark;
        bool converts;
        const char* expectedName;
    };
    // The parser resolves both the named entity and the numeric one: 233 is the code point of "é".
    const Row rows[] = {
        {"R&amp;D &#233;quipe", "normal", true, "R&D équipe"},
        {"Jeu", "", true, "Jeu"},
        {"Jeu", "Portable", true, "Jeu"},   // the mark is compared exactly
        {"Jeu", "portable", false, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name + " / " + row.mark);
        LogCatcher log;
        Game game;
        EXPECT_EQ(TqxConverter::Convert(SmallGame(row.name, "1", row.mark), "", game), row.converts);
        // The game starts empty, so a refusal that had already stored the name would show here.
        EXPECT_EQ(game.name, row.expectedName);
        EXPECT_EQ(game.scenes.size(), row.converts ? 1u : 0u);
        // Five images: "a.png" to "d.png" from Info and "e.png" from MainMenu.
        EXPECT_EQ(game.imageFiles.size(), row.converts ? 5u : 0u);
    }
}

TEST(TqxConverter, HostileBytesAreRefusedAsAnUnloadableFile) {
    std::string manyAttributes = "<T><Info><I";
    // The names are numbered because XML forbids the same attribute twice in one tag, which would
    // be refused for another reason.
    for (int i = 0; i < 5000; ++i) manyAttributes += " a" + std::to_string(i) + "=\"\"";
    manyAttributes += "/></Info></T>";
    // One more than any format read through the parser carries: a large file of such elements took
    // over a minute.
    std::string pastTheLimit = "<T><Info><I";
    // The <= makes it kMostAttributes + 1 attributes, the smallest number past the limit.
    for (size_t i = 0; i <= AttributeCounter::kMostAttributes; ++i) pastTheLimit += " a" + std::to_string(i) + "=\"\"";
    pastTheLimit += "/></Info></T>";
    std::string deep;
    // 5000 elements opened inside one another and never closed.
    for (int i = 0; i < 5000; ++i) deep += "<a>";
    // The last cases are no bytes at all, a declaration without a root element, and a NUL inside
    // an element. That one needs its length, 3 + 1 + 4 = 8, because a plain literal would end at
    // the NUL.
    const std::string cases[] = {manyAttributes, pastTheLimit, deep, "", "<?xml version=\"1.0\"?>",
                                 std::string("<T>\0</T>", 8)};
    for (const std::string& bytes : cases) {
        LogCatcher log;
        Game game = EditedGame();
        EXPECT_FALSE(TqxConverter::Convert(bytes, "", game));
        EXPECT_EQ(Print(game), Print(EditedGame()));
        // Bytes that cannot be used give the same error as a file that cannot be read.
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"Chargement d'un fichier"});
    }
}

TEST(TqxConverter, RelativeImagePathsStartFromTheFilesFolder) {
    struct Row {
        const char* folder;
        const char* value;
        const char* path;
    };
    // A value that starts with a slash, a backslash or a drive letter counts as absolute and comes
    // back unchanged. Other values are appended to the folder as they are, with nothing resolved:
    // "../ambre/" stays in the path.
    const Row rows[] = {
        {"/jeux/ambre/", "images/fond.png", "/jeux/ambre/images/fond.png"},
        {"/jeux/ambre/", "images\\fond.png", "/jeux/ambre/images\\fond.png"},   // '\' is read when opening
        {"../ambre/", "fond.png", "../ambre/fond.png"},
        {"/jeux/ambre/", "/srv/fond.png", "/srv/fond.png"},
        {"/jeux/ambre/", "\\fond.png", "\\fond.png"},
        {"/jeux/ambre/", "C:\\Jeux\\fond.png", "C:\\Jeux\\fond.png"},
        {"/jeux/ambre/", "d:/fond.png", "d:/fond.png"},
        {"/jeux/ambre/", "", ""},   // no image stays no image
        {"", "images/fond.png", "images/fond.png"},
    };
    for (const Row& row : rows) EXPECT_EQ(TqxConverter::ImagePath(row.folder, row.value), row.path) << row.value;

    // The folder keeps its closing slash, so ImagePath can join by simple concatenation. A bare
    // file name gives "", which leaves relative images as they were written.
    const std::pair<const char*, const char*> folders[] = {
        {"/jeux/ambre/jeu.tqx", "/jeux/ambre/"}, {"jeu.tqx", ""}, {"./jeu.tqx", "./"}, {"/jeu.tqx", "/"}};
    for (const auto& [path, folder] : folders) EXPECT_EQ(TqxConverter::FolderOf(path), folder) << path;
}

// Every input the converter's fuzzer kept (and each fault it found) is converted again with the
// fuzzer's own checks.
TEST(TqxConverter, FuzzCorpusReplays) {
    // Silences wxWidgets logging while it exists, so inputs that are refused do not fill the
    // test's output.
    wxLogNull quiet;
    const auto inputs = FuzzCorpus("tqx_reader");
    // Without this check a missing corpus would pass, as the loop would have nothing to convert.
    ASSERT_FALSE(inputs.empty());
    // An empty text means that the input passed the checks. Otherwise the text is shown with the
    // input's name.
    for (const auto& [name, bytes] : inputs) EXPECT_EQ(CheckTqxInput(bytes), "") << name;
}
