/*
 * Calls Portable::ExportTo directly, without a window, on games built in memory and temporary
 * folders. An export asks about files it would replace, copies pictures and sounds under bare
 * names, writes Jeu.jov beside them and reports progress through a callback. Several tests then
 * read the project back with OpenSaveGame to see that the names in it lead to the copies. The
 * confirmation callback is either NeverAsked, which fails the test when called, or Answer, which
 * gives a fixed reply and records the names.
 */
#include "editor/dialogs/Portable.h"

#include "model/Game.h"
#include "model/OpenSaveGame.h"
#include "tests/compiler/ExportTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Builds an event with two actions. The three lists run in parallel, so entry i of each describes
// action i; the file sits in the first parameter of the first action, while the second action
// names no file.
Event PlaySound(const std::string& file) {
    Event event;
    event.actionCodes = {"PlaySound", "MettreX"};
    event.actionLocal = {false, false};
    event.actionParameters = {{file, "100"}, {"a", "=", "3"}};
    return event;
}

// For exports into a folder that holds nothing of the game's names.
bool NeverAsked(const std::vector<std::string>& names) {
    // Being called is already the failure; returning false also refuses the replacement.
    ADD_FAILURE() << "asked to replace " << names.size() << " files";
    return false;
}

// The names are captured by reference, so the vector must outlive the callback. Each call
// overwrites it, and without a call it keeps its former content.
Portable::ConfirmReplace Answer(bool yes, std::vector<std::string>& asked) {
    return [yes, &asked](const std::vector<std::string>& names) {
        asked = names;
        return yes;
    };
}

}  // namespace

// Both kinds of slash separate, whatever the platform, since a project may carry Windows paths. A
// path ending in a slash has no bare name and gives empty text.
TEST(PortableExport, BareNames) {
    EXPECT_EQ(Portable::BareFileName("/a/b/c.png"), "c.png");
    EXPECT_EQ(Portable::BareFileName("C:\\jeu\\son.wav"), "son.wav");
    EXPECT_EQ(Portable::BareFileName("plain.ogg"), "plain.ogg");
    EXPECT_EQ(Portable::BareFileName("dir/"), "");
}

TEST(PortableExport, CopiesResourcesAndWritesAPortableProjectLeavingTheGameAlone) {
    TempFolder sources, target, other;
    WriteBytes(sources / "fond.png", PictureBytes("1"));
    WriteBytes(other / "fond.png", PictureBytes("2"));   // same bare name, another file: it gets a name of its own
    WriteBytes(sources / "tir.wav", SoundBytes("tir"));
    Game game;
    game.name = "Jeu é";
    // The three pictures cover a plain copy, a clash of bare names and a missing source.
    game.imageFiles = {sources / "fond.png", other / "fond.png", sources / "absent.png"};
    game.imageNames = {"a", "b", "c"};
    Scene scene;
    scene.events = {PlaySound(sources / "tir.wav")};
    game.scenes = {scene};
    const Game before = game;

    LogCatcher log;
    std::vector<int> progress;
    // NeverAsked fits although two pictures share a name: a clash inside the game is solved by
    // renaming, and the question is only for files already in the folder. The missing picture does
    // not make the export fail either.
    EXPECT_TRUE(Portable::ExportTo(game, target.Path(), NeverAsked, [&](int p) { progress.push_back(p); }));

    EXPECT_EQ(ReadWholeFile(target / "fond.png"), PictureBytes("1"));
    EXPECT_EQ(ReadWholeFile(target / "fond_2.png"), PictureBytes("2"));
    EXPECT_EQ(ReadWholeFile(target / "tir.wav"), SoundBytes("tir"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Erreur lors de la copie de" + (sources / "absent.png") + "\n. Des fichiers risquent de manquer.");
    const std::string project = ReadWholeFile(target / "Jeu.jov");
    EXPECT_NE(project.find("fond.png"), std::string::npos);
    EXPECT_NE(project.find("absent.png"), std::string::npos);   // named by its bare name all the same
    // The project must not point back to the source folder, or it would stop working once moved to
    // another machine.
    EXPECT_EQ(project.find(sources.Path()), std::string::npos);
    EXPECT_NE(project.find("<Portable value=\"true\""), std::string::npos);
    // The whole sequence is compared, so a repeated, missing or backward step fails as well.
    EXPECT_EQ((std::vector<int>{0, 11, 22, 33, 100}), progress);

    EXPECT_EQ(game.imageFiles, before.imageFiles);   // the edited game keeps its paths
    // The portable flag goes into the written project only, not into the game being edited.
    EXPECT_FALSE(game.portable);
    EXPECT_EQ(game.scenes[0].events[0].actionParameters, before.scenes[0].events[0].actionParameters);
}

TEST(PortableExport, AFileThatCannotBeWrittenIsNotAnnouncedAsWritten) {
    LogCatcher log;
    Game game;
    // Latches on the first report of 100, which must stay absent when the project could not be
    // written.
    bool finished = false;
    EXPECT_FALSE(
        Portable::ExportTo(game, "/nonexistent-orvella-folder", NeverAsked, [&](int p) { finished |= p == 100; }));
    EXPECT_FALSE(finished);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(PortableExport, RoundTripsThroughTheReader) {
    TempFolder sources, target;
    WriteBytes(sources / "fond.png", PictureBytes("fond"));
    WriteBytes(target / "fond.png", "L'ORIGINAL");   // a file of the user's, not part of this game
    WriteBytes(sources / "tir.wav", SoundBytes("tir"));
    Game game;
    game.name = "Aller-retour";
    game.imageFiles = {sources / "fond.png"};
    game.imageNames = {"Fond"};
    Scene scene;
    scene.events = {PlaySound(sources / "tir.wav")};
    game.scenes = {scene};
    LogCatcher log;
    std::vector<std::string> asked;
    ASSERT_TRUE(Portable::ExportTo(game, target.Path(), Answer(true, asked), [](int) {}));
    // Only fond.png was there beforehand; tir.wav and Jeu.jov are new to the folder and need no
    // question.
    EXPECT_EQ(asked, std::vector<std::string>{"fond.png"});

    Game opened;
    ASSERT_TRUE(OpenSaveGame(target / "Jeu.jov", Game()).OpenFromFile(opened));
    EXPECT_TRUE(opened.portable);
    EXPECT_EQ(opened.name, "Aller-retour");
    // The project holds bare names; on opening they come back joined to the folder that Jeu.jov
    // was read from.
    EXPECT_EQ(opened.imageFiles, std::vector<std::string>{target / "fond.png"});
    // The at() calls throw if the scene, event or parameter was lost, where plain indexing would
    // be undefined.
    EXPECT_EQ(opened.scenes.at(0).events.at(0).actionParameters.at(0).at(0), target / "tir.wav");
    EXPECT_EQ(ReadWholeFile(target / "fond.png"), PictureBytes("fond"));   // replaced once the user said yes
    EXPECT_TRUE(log.Errors().empty());
}

TEST(PortableExport, ExportingIntoTheFolderOfTheOriginalsKeepsThem) {
    TempFolder target, elsewhere;
    WriteBytes(target / "fond.png", PictureBytes("ORIGINAL"));
    WriteBytes(elsewhere / "fond.png", PictureBytes("AUTRE"));
    Game game;
    // The outsider comes first on purpose. Handing out names in list order would give it fond.png
    // and overwrite the original; instead the picture already in the folder keeps its name and the
    // outsider becomes fond_2.png.
    game.imageFiles = {elsewhere / "fond.png", target / "fond.png"};
    game.imageNames = {"a", "b"};
    LogCatcher log;
    // No question is due: the fond.png in the folder is the game's own picture and stays in place.
    ASSERT_TRUE(Portable::ExportTo(game, target.Path(), NeverAsked, [](int) {}));
    EXPECT_EQ(ReadWholeFile(target / "fond.png"), PictureBytes("ORIGINAL"));
    EXPECT_EQ(ReadWholeFile(target / "fond_2.png"), PictureBytes("AUTRE"));
    Game opened;
    ASSERT_TRUE(OpenSaveGame(target / "Jeu.jov", Game()).OpenFromFile(opened));
    // The pictures keep their order in the list even though the first one was renamed.
    EXPECT_EQ(opened.imageFiles, (std::vector<std::string>{target / "fond_2.png", target / "fond.png"}));
}

TEST(PortableExport, NeverReplacesAFileOfTheFolderWithoutAsking) {
    TempFolder sources, target;
    WriteBytes(sources / "notes.txt", PictureBytes("une image nommée notes.txt"));
    WriteBytes(sources / "tir.wav", SoundBytes("tir"));
    WriteBytes(target / "notes.txt", "les notes de l'utilisateur");
    WriteBytes(target / "Jeu.jov", "un autre jeu");
    Game game;
    game.imageFiles = {sources / "notes.txt"};
    game.imageNames = {"Notes"};
    Scene scene;
    scene.events = {PlaySound(sources / "tir.wav")};
    game.scenes = {scene};
    const std::vector<std::string> before = FolderSnapshot(target.Path());

    LogCatcher log;
    std::vector<std::string> asked;
    bool progressed = false;
    EXPECT_FALSE(Portable::ExportTo(game, target.Path(), Answer(false, asked), [&](int) { progressed = true; }));
    // One question covers the project file and the resources together. tir.wav is missing from it
    // because the folder has no such file.
    EXPECT_EQ(asked, (std::vector<std::string>{"Jeu.jov", "notes.txt"}));
    EXPECT_EQ(FolderSnapshot(target.Path()), before);   // "Non": nothing written at all
    // The question comes before the first progress report, even the 0 that opens a normal export.
    EXPECT_FALSE(progressed);
    EXPECT_TRUE(log.Errors().empty());

    EXPECT_TRUE(Portable::ExportTo(game, target.Path(), Answer(true, asked), [](int) {}));
    EXPECT_EQ(ReadWholeFile(target / "notes.txt"), PictureBytes("une image nommée notes.txt"));
    EXPECT_EQ(ReadWholeFile(target / "tir.wav"), SoundBytes("tir"));
    EXPECT_NE(ReadWholeFile(target / "Jeu.jov"), "un autre jeu");
}

TEST(PortableExport, TheQuestionListsTheFilesAndStopsAfterAScreenful) {
    EXPECT_EQ(Portable::ReplaceQuestion({"Jeu.jov", "notes.txt"}).utf8_string(),
              "Le répertoire choisi contient déjà des fichiers du même nom\nque ceux du jeu :\n  Jeu.jov\n  "
              "notes.txt\n\nLes remplacer ?");
    std::vector<std::string> many;
    // Twenty names, f0 to f19, are listed; the other 25 - 20 = 5 are only counted.
    for (int i = 0; i < 25; ++i) many.push_back("f" + std::to_string(i) + ".png");
    const std::string text = Portable::ReplaceQuestion(many).utf8_string();
    EXPECT_NE(text.find("\n  f19.png\n  … et 5 autres\n\nLes remplacer ?"), std::string::npos) << text;
    EXPECT_EQ(text.find("f20.png"), std::string::npos);
}

TEST(PortableExport, FilesThatAreNoPictureOrSoundAreLeftOutWithOneWarning) {
    TempFolder sources, target;
    Game game;
    game.imageFiles = HostilePictures(sources.Path());
    // Pictures and their names are parallel lists, so each path needs a name.
    game.imageNames.assign(game.imageFiles.size(), "image");
    Scene scene;
    for (const std::string& sound : HostileSounds(sources.Path())) scene.events.push_back(PlaySound(sound));
    game.scenes = {scene};
    LogCatcher log;
    // Left-out files do not fail the export: the project is still written, and it is the only file
    // in the target.
    ASSERT_TRUE(Portable::ExportTo(game, target.Path(), NeverAsked, [](int) {}));
    EXPECT_EQ(FolderNames(target.Path()), std::vector<std::string>{"Jeu.jov"});
    EXPECT_TRUE(log.Errors().empty());
    // One warning gathers the pictures and sounds alike, with each path checked here ending its
    // own line.
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("\n/proc/self/environ\n"), std::string::npos) << log.Warnings()[0];
    EXPECT_NE(log.Warnings()[0].find("etc/passwd\n"), std::string::npos) << log.Warnings()[0];
}
