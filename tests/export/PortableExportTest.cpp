/*
 * Exports small games to temporary folders and checks the copied files, the written project, the
 * progress numbers and what is logged. Sources and targets are mostly separate folders, so a bare
 * name shared by two files, or a source already lying in the target, is a deliberate clash. Two
 * tests open the exported Jeu.jov again with OpenSaveGame, which shows that the bare names in it
 * lead back to the files in the export folder.
 */
#include "export/Portable.h"

#include "ExportTestSupport.h"
#include "model/Game.h"
#include "model/OpenSaveGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The sound file is parameter 0 of action 0, the place the round-trip test reads it back from; the
// second action names no file.
Event PlaySound(const std::string& file) {
    Event event;
    event.actionCodes = {"PlaySound", "MettreX"};
    event.actionLocal = {false, false};
    event.actionParameters = {{file, "100"}, {"a", "=", "3"}};
    return event;
}

}  // namespace

TEST(PortableExport, BareNames) {
    EXPECT_EQ(Portable::BareFileName("/a/b/c.png"), "c.png");
    // Backslashes count as separators as well as slashes, and a path ending in a separator has an
    // empty bare name.
    EXPECT_EQ(Portable::BareFileName("C:\\jeu\\son.wav"), "son.wav");
    EXPECT_EQ(Portable::BareFileName("plain.ogg"), "plain.ogg");
    EXPECT_EQ(Portable::BareFileName("dir/"), "");
}

TEST(PortableExport, CopiesResourcesAndWritesAPortableProjectLeavingTheGameAlone) {
    TempFolder sources, target, other;
    WriteBytes(sources / "fond.png", "PNG1");
    WriteBytes(other / "fond.png", "PNG2");   // same bare name, another file: it gets a name of its own
    WriteBytes(sources / "tir.wav", "WAV");
    Game game;
    game.name = "Jeu é";
    game.imageFiles = {sources / "fond.png", other / "fond.png", sources / "absent.png"};
    game.imageNames = {"a", "b", "c"};
    Scene scene;
    scene.events = {PlaySound(sources / "tir.wav")};
    game.scenes = {scene};
    const Game before = game;

    LogCatcher log;
    std::vector<int> progress;
    EXPECT_TRUE(Portable::ExportTo(game, target.Path(), [&](int p) { progress.push_back(p); }));

    EXPECT_EQ(ReadWholeFile(target / "fond.png"), "PNG1");
    EXPECT_EQ(ReadWholeFile(target / "fond_2.png"), "PNG2");
    EXPECT_EQ(ReadWholeFile(target / "tir.wav"), "WAV");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], "Erreur lors de la copie de" + (sources / "absent.png") + "\n. Des fichiers risquent de manquer.");
    const std::string project = ReadWholeFile(target / "Jeu.jov");
    EXPECT_NE(project.find("fond.png"), std::string::npos);
    EXPECT_NE(project.find("absent.png"), std::string::npos);   // named by its bare name all the same
    EXPECT_EQ(project.find(sources.Path()), std::string::npos);
    EXPECT_NE(project.find("<Portable value=\"true\""), std::string::npos);
    // Three pictures share the first 33 points in steps of 11, giving 0, 11 and 22; the one sound
    // starts at 33, and 100 closes the run.
    EXPECT_EQ((std::vector<int>{0, 11, 22, 33, 100}), progress);

    EXPECT_EQ(game.imageFiles, before.imageFiles);   // the edited game keeps its paths
    EXPECT_FALSE(game.portable);
    EXPECT_EQ(game.scenes[0].events[0].actionParameters, before.scenes[0].events[0].actionParameters);
}

TEST(PortableExport, AFileThatCannotBeWrittenIsNotAnnouncedAsWritten) {
    LogCatcher log;
    Game game;
    bool finished = false;
    // The comparison binds before |=, so finished stays true once any report equals 100.
    EXPECT_FALSE(Portable::ExportTo(game, "/nonexistent-orvella-folder", [&](int p) { finished |= p == 100; }));
    EXPECT_FALSE(finished);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(PortableExport, RoundTripsThroughTheReader) {
    TempFolder sources, target;
    WriteBytes(sources / "fond.png", "PNG");
    WriteBytes(target / "fond.png", "L'ORIGINAL");   // a file of the user's, not part of this game
    WriteBytes(sources / "tir.wav", "WAV");
    Game game;
    game.name = "Aller-retour";
    game.imageFiles = {sources / "fond.png"};
    game.imageNames = {"Fond"};
    Scene scene;
    scene.events = {PlaySound(sources / "tir.wav")};
    game.scenes = {scene};
    LogCatcher log;
    ASSERT_TRUE(Portable::ExportTo(game, target.Path(), [](int) {}));

    Game opened;
    // The project is called Jeu.jov although the game is named Aller-retour: the file name does
    // not follow the game's name.
    ASSERT_TRUE(OpenSaveGame(target / "Jeu.jov", Game()).OpenFromFile(opened));
    EXPECT_TRUE(opened.portable);
    EXPECT_EQ(opened.name, "Aller-retour");
    EXPECT_EQ(opened.imageFiles, std::vector<std::string>{target / "fond.png"});
    EXPECT_EQ(opened.scenes.at(0).events.at(0).actionParameters.at(0).at(0), target / "tir.wav");
    EXPECT_EQ(ReadWholeFile(target / "fond.png"), "PNG");   // not a source: overwritten as any earlier export
    EXPECT_TRUE(log.Errors().empty());
}

TEST(PortableExport, ExportingIntoTheFolderOfTheOriginalsKeepsThem) {
    TempFolder target, elsewhere;
    WriteBytes(target / "fond.png", "ORIGINAL");
    WriteBytes(elsewhere / "fond.png", "AUTRE");
    Game game;
    // The file from elsewhere comes first in the list, yet it is the one that becomes fond_2.png.
    // Had it taken fond.png, it would have overwritten the second picture, which is itself a
    // source.
    game.imageFiles = {elsewhere / "fond.png", target / "fond.png"};
    game.imageNames = {"a", "b"};
    LogCatcher log;
    ASSERT_TRUE(Portable::ExportTo(game, target.Path(), [](int) {}));
    EXPECT_EQ(ReadWholeFile(target / "fond.png"), "ORIGINAL");
    EXPECT_EQ(ReadWholeFile(target / "fond_2.png"), "AUTRE");
    Game opened;
    ASSERT_TRUE(OpenSaveGame(target / "Jeu.jov", Game()).OpenFromFile(opened));
    EXPECT_EQ(opened.imageFiles, (std::vector<std::string>{target / "fond_2.png", target / "fond.png"}));
}
