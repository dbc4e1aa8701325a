/*
 * Writes compiled game folders by hand and checks that LoadCompiledGame turns them back into a
 * game or refuses them with a message. SmallGame is printed as project text, and
 * WriteCompiledFolder encodes that text and puts it beside the settings file holding the phrase.
 * The failure cases spoil one part of such a folder or leave a part out. The last test replays
 * stored fuzzer inputs instead of building its own.
 */
#include "gamedata/CompiledGame.h"

#include "fuzz/CompiledGameInputCheck.h"
#include "gamedata/DataPassPhrase.h"
#include "gamedata/LegacyCipher.h"
#include "model/Game.h"
#include "model/ProjectFileWriter.h"
#include "tests/compiler/ExportTestSupport.h"
#include "tests/model/FuzzCorpus.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <cstdio>
#include <string>

namespace {

const std::string kPhrase = "Game0Phrase1For2Test";

// The file names are bare, so the portable flag alone decides whether the loader puts the folder
// in front of them: fond.png stays as it is with false and becomes a path in the folder with true.
Game SmallGame(bool portable) {
    Game game;
    game.name = "Jeu compilé";
    game.author = "Moi";
    game.windowWidth = 320;
    game.windowHeight = 200;
    game.portable = portable;
    game.imageFiles = {"fond.png"};
    game.imageNames = {"Fond"};
    Scene scene;
    scene.name = "Scène 1";
    Event event;
    event.actionCodes = {"PlaySound"};
    event.actionLocal = {false};
    event.actionParameters = {{"tir.wav", "100"}};
    scene.events.push_back(event);
    game.scenes.push_back(scene);
    return game;
}

// A failed ASSERT ends only this helper, not the test that called it. The text in plain is not
// checked to be a project, which the case with unreadable text relies on.
void WriteCompiledFolder(const TempFolder& folder, const std::string& plain, const std::string& phrase = kPhrase) {
    ASSERT_TRUE(WriteDataPassPhrase(folder.Path(), phrase));
    std::string text, error;
    ASSERT_TRUE(EncodeGameBytes(plain, phrase, text, error)) << error;
    WriteBytes(folder / kCompiledDataFile, text);
}

}  // namespace

TEST(CompiledGame, LoadsTheGameWithTheFoldersOwnPhrase) {
    TempFolder folder;
    WriteCompiledFolder(folder, ProjectFileWriter::Print(SmallGame(false)));
    Game game;
    std::string error;
    ASSERT_TRUE(LoadCompiledGame(folder.Path(), game, error)) << error;
    EXPECT_EQ(game.name, "Jeu compilé");
    EXPECT_EQ(game.windowWidth, 320);
    EXPECT_EQ(game.imageFiles, std::vector<std::string>{"fond.png"});
    ASSERT_EQ(game.scenes.size(), 1u);
    EXPECT_EQ(game.scenes[0].events.at(0).actionParameters.at(0).at(0), "tir.wav");
}

TEST(CompiledGame, APortableGameIsRebasedOnTheFolder) {
    TempFolder folder;
    WriteCompiledFolder(folder, ProjectFileWriter::Print(SmallGame(true)));
    Game game;
    std::string error;
    ASSERT_TRUE(LoadCompiledGame(folder.Path(), game, error)) << error;
    EXPECT_EQ(game.imageFiles, std::vector<std::string>{folder / "fond.png"});
    EXPECT_EQ(game.scenes.at(0).events.at(0).actionParameters.at(0).at(0), folder / "tir.wav");
}

TEST(CompiledGame, EveryFailureIsAFrenchMessageAndLeavesTheGameAlone) {
    const std::string project = ProjectFileWriter::Print(SmallGame(false));
    // Lambdas without captures convert to a plain function pointer, and returning void is what
    // lets them use ASSERT_TRUE.
    struct Case { const char* why; const char* expected; void (*make)(const TempFolder&, const std::string&); };
    static const Case kCases[] = {
        {"no data file", "introuvable",
         [](const TempFolder& f, const std::string&) { ASSERT_TRUE(WriteDataPassPhrase(f.Path(), kPhrase)); }},
        {"no settings file", "compilation.cfg",
         [](const TempFolder& f, const std::string& p) {
             WriteCompiledFolder(f, p);
             std::remove((f / kPassPhraseSettingsFile).c_str());
         }},
        {"not Base64", "Base64",
         [](const TempFolder& f, const std::string& p) {
             WriteCompiledFolder(f, p);
             WriteBytes(f / kCompiledDataFile, p);
         }},
        {"another phrase", "phrase de passe",
         [](const TempFolder& f, const std::string& p) {
             WriteCompiledFolder(f, p);
             // This phrase also has 20 letters and digits, so it is accepted as a phrase and the
             // failure comes from the decryption.
             ASSERT_TRUE(WriteDataPassPhrase(f.Path(), "Other0Phrase1For2Tst"));
         }},
        {"truncated", "tronquées",
         [](const TempFolder& f, const std::string& p) {
             WriteCompiledFolder(f, p);
             const std::string text = ReadWholeFile(f / kCompiledDataFile);
             // Half the text still consists of Base64 characters, so the expected message is about
             // missing data and not about the encoding.
             WriteBytes(f / kCompiledDataFile, text.substr(0, text.size() / 2));
         }},
        {"not a project", "pas un projet lisible",
         [](const TempFolder& f, const std::string&) { WriteCompiledFolder(f, "ceci n'est pas du XML"); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        TempFolder folder;
        c.make(folder, project);
        Game game;
        // A marker value: a loader that filled the game before it failed would replace it.
        game.name = "avant";
        std::string error;
        EXPECT_FALSE(LoadCompiledGame(folder.Path(), game, error));
        EXPECT_EQ(game.name, "avant");
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// Every input the compiled-data fuzzer kept (and each fault it found) is loaded again, in a folder
// of its own, with the fuzzer's own checks.
TEST(CompiledGame, FuzzCorpusReplays) {
    wxLogNull quiet;
    const auto inputs = FuzzCorpus("compiled_game");
    // An empty corpus would let the loop pass without loading anything.
    ASSERT_FALSE(inputs.empty());
    for (const auto& [name, bytes] : inputs) {
        TempFolder folder;
        EXPECT_EQ(CheckCompiledGameInput(bytes, folder.Path()), "") << name;
    }
}
