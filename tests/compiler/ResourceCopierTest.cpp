/*
 * Checks under which names the pictures and sounds of a game are copied into one folder, and what
 * is logged on the way. A copier is built on a target folder, plans the whole game, copies file by
 * file and is then finished. Planning sees every picture before the first copy, so a file that
 * already lies in the target can keep its name even when another of that name comes earlier. Copy
 * gives back a bare name, which replaces the source path in the game. The tests compare those
 * names with the bytes on disk and the messages logged.
 */
#include "compiler/ResourceCopier.h"

#include "ExportTestSupport.h"
#include "model/Game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Ends each error message about a copy, straight after the path, as the expected errors below
// show.
const wxString kTail = wxS("\n. suite");

// Plan has to run first, while imageFiles still holds source paths: the loop overwrites each with
// its new bare name. The game is changed in place, so it cannot be passed a second time.
std::vector<std::string> CopyAll(ResourceCopier& copier, Game& game) {
    copier.Plan(game);
    for (std::string& file : game.imageFiles) file = copier.Copy(file, kPictureResource);
    copier.Finish();
    return game.imageFiles;
}

}  // namespace

TEST(ResourceCopier, NumberedNames) {
    struct Case { const char* bare; int number; const char* expected; };
    static const Case kCases[] = {
        {"x.png", 2, "x_2.png"},
        {"x", 3, "x_3"},
        {"a.b.ogg", 2, "a.b_2.ogg"},
        {".cache", 2, ".cache_2"},   // a hidden file's name has no extension
    };
    // The number goes before the last dot only, so "a.b.ogg" with 2 gives "a.b_2.ogg".
    for (const Case& c : kCases) EXPECT_EQ(ResourceCopier::NumberedName(c.bare, c.number), c.expected) << c.bare;
}

TEST(ResourceCopier, DistinctSourcesWithOneBareNameGetDistinctFilesAndOneWarning) {
    TempFolder target, a, b, c;
    WriteBytes(a / "x.png", PictureBytes("A"));
    WriteBytes(b / "x.png", PictureBytes("B"));
    WriteBytes(c / "x.png", PictureBytes("C"));
    WriteBytes(a / "x_2.png", PictureBytes("A2"));   // its natural name is taken by the time it comes
    Game game;
    game.imageFiles = {a / "x.png", b / "x.png", c / "x.png", a / "x_2.png"};
    LogCatcher log;
    ResourceCopier copier(target.Path(), kTail, {});
    // The second and third "x.png" take _2 and _3. The source really called "x_2.png" then finds
    // its name in use and is numbered from its own name, which gives "x_2_2.png" and not
    // "x_4.png".
    EXPECT_EQ(CopyAll(copier, game), (std::vector<std::string>{"x.png", "x_2.png", "x_3.png", "x_2_2.png"}));
    EXPECT_EQ(ReadWholeFile(target / "x.png"), PictureBytes("A"));
    EXPECT_EQ(ReadWholeFile(target / "x_2.png"), PictureBytes("B"));
    EXPECT_EQ(ReadWholeFile(target / "x_3.png"), PictureBytes("C"));
    EXPECT_EQ(ReadWholeFile(target / "x_2_2.png"), PictureBytes("A2"));
    // Both renamed "x.png" files are told in a single message, not in one each.
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(b / "x.png" + " → x_2.png"), std::string::npos) << log.Warnings()[0];
    EXPECT_NE(log.Warnings()[0].find(c / "x.png" + " → x_3.png"), std::string::npos) << log.Warnings()[0];
    EXPECT_TRUE(log.Errors().empty());
}

TEST(ResourceCopier, OneSourceNamedManyWaysIsCopiedOnceUnderOneName) {
    TempFolder target, a, links;
    WriteBytes(a / "x.png", PictureBytes("A"));
    std::filesystem::create_symlink(a / "x.png", links / "lien.png");
    std::filesystem::create_directory_symlink(a.Path(), links / "dossier");
    Game game;
    // The first five paths lead to one file, by plain spelling or through a link; the last two
    // name a file that does not exist.
    game.imageFiles = {a / "x.png",          a.Path() + "/./x.png",    a.Path() + "//x.png",
                       links / "lien.png",   links / "dossier/x.png",  a / "absent.png",
                       a / "absent.png"};
    Scene scene;
    Event event;
    event.actionCodes = {"PlaySound"};
    event.actionLocal = {false};
    event.actionParameters = {{a / "x.png"}};
    scene.events = {event};
    game.scenes = {scene};
    LogCatcher log;
    ResourceCopier copier(target.Path(), kTail, {});
    EXPECT_EQ(CopyAll(copier, game),
              (std::vector<std::string>{"x.png", "x.png", "x.png", "x.png", "x.png", "absent.png", "absent.png"}));
    // The sound parameter names the same source as the pictures, so it is given the name already
    // chosen. The event is changed in place, and this still works after Finish.
    copier.CopyEventSounds(game.scenes[0].events[0]);
    EXPECT_EQ(game.scenes[0].events[0].actionParameters[0][0], "x.png");
    EXPECT_EQ(FolderNames(target.Path()), std::vector<std::string>{"x.png"});
    EXPECT_TRUE(log.Warnings().empty());
    // The missing file is reported once, with its full path.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Erreur lors de la copie de" + (a / "absent.png") + "\n. suite"});
}

TEST(ResourceCopier, NeverWritesOntoASourceOrAReservedName) {
    TempFolder target, elsewhere;
    WriteBytes(target / "fond.png", PictureBytes("ORIGINAL"));   // the user's own file, in the export folder
    WriteBytes(elsewhere / "fond.png", PictureBytes("AUTRE"));
    WriteBytes(elsewhere / "Jeu.jov", PictureBytes("IMAGE"));
    Game game;
    // The outside file comes first, yet the file in the folder keeps its name.
    game.imageFiles = {elsewhere / "fond.png", target / "fond.png", elsewhere / "Jeu.jov", target / "absent.png"};
    LogCatcher log;
    // The last argument lists names that no copy may take, even though no such file exists yet.
    ResourceCopier copier(target.Path(), kTail, {"Jeu.jov"});
    EXPECT_EQ(CopyAll(copier, game),
              (std::vector<std::string>{"fond_2.png", "fond.png", "Jeu_2.jov", "absent.png"}));
    // The source that lies in the target is used where it is, with its content unchanged.
    EXPECT_EQ(ReadWholeFile(target / "fond.png"), PictureBytes("ORIGINAL"));
    EXPECT_EQ(ReadWholeFile(target / "fond_2.png"), PictureBytes("AUTRE"));
    EXPECT_EQ(ReadWholeFile(target / "Jeu_2.jov"), PictureBytes("IMAGE"));
    EXPECT_FALSE(std::filesystem::exists(target / "Jeu.jov"));
    // A missing file of the folder is no source in place: it is reported like any other.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Erreur lors de la copie de" + (target / "absent.png") + "\n. suite"});
    // The two renamed files share this one warning.
    EXPECT_EQ(log.Warnings().size(), 1u);
}

TEST(ResourceCopier, NamesToReplaceAreTheFilesOfTheFolderThatACopyWouldReplace) {
    TempFolder target, elsewhere;
    // Plain text under a picture's name: what counts here is that a copy would replace the file,
    // not what it holds.
    WriteBytes(target / "fond.png", "notes de l'utilisateur");
    WriteBytes(target / "tir.wav", SoundBytes("en place"));   // a source of the game itself
    WriteBytes(target / "texte.png", "du texte");
    WriteBytes(target / "absent.png", "du texte");
    WriteBytes(elsewhere / "fond.png", PictureBytes("fond"));
    WriteBytes(elsewhere / "texte.png", "du texte");          // refused: nothing would replace it
    Game game;
    game.imageFiles = {elsewhere / "fond.png", elsewhere / "texte.png", elsewhere / "absent.png"};
    Scene scene;
    Event event;
    event.actionCodes = {"PlaySound"};
    event.actionLocal = {false};
    event.actionParameters = {{target / "tir.wav"}};
    scene.events = {event};
    game.scenes = {scene};
    ResourceCopier copier(target.Path(), kTail, {});
    // No copy is made in this test, so the names are known from the plan alone, in time to ask
    // before anything is replaced.
    copier.Plan(game);
    // Of the four files in the folder, "tir.wav" is the game's own source, and the pictures meant
    // for "texte.png" and "absent.png" cannot be copied, one being text and the other not
    // existing.
    EXPECT_EQ(copier.NamesToReplace(), std::vector<std::string>{"fond.png"});
}

TEST(ResourceCopier, IntoAStagingFolderTheSourcesOfTheFolderAreCopiedUnderTheirOwnNames) {
    TempFolder folder, staging, elsewhere;
    WriteBytes(folder / "fond.png", PictureBytes("dans le dossier"));
    WriteBytes(elsewhere / "fond.png", PictureBytes("ailleurs"));
    Game game;
    game.imageFiles = {elsewhere / "fond.png", folder / "fond.png"};
    LogCatcher log;
    ResourceCopier copier(folder.Path(), kTail, {});
    // Names are still planned against the folder given above, while the files are written here.
    // The call comes before Plan and the copies.
    copier.WriteInto(staging.Path());
    EXPECT_EQ(CopyAll(copier, game), (std::vector<std::string>{"fond_2.png", "fond.png"}));
    // In the staging folder no source is already in place, so even the folder's own picture has to
    // be copied.
    EXPECT_EQ(ReadWholeFile(staging / "fond.png"), PictureBytes("dans le dossier"));
    EXPECT_EQ(ReadWholeFile(staging / "fond_2.png"), PictureBytes("ailleurs"));
    EXPECT_EQ(FolderNames(folder.Path()), std::vector<std::string>{"fond.png"});
    // Writing elsewhere replaces nothing in the folder, so there is nothing to ask about.
    EXPECT_TRUE(copier.NamesToReplace().empty());
    EXPECT_FALSE(copier.WriteFailed());
}
