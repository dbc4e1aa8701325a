/*
 * Runs the game compiler on small games in temporary folders and checks the files, the log and the
 * progress reports it leaves. A CompileSite supplies the folders and a runnable Start, the Compile
 * helper passes them on with a pass phrase, and a Recorder keeps the progress calls. The
 * LogCatcher has to be alive before Compile is called, since messages reach it only while it is
 * the active log target. The failure tests separate what stops a compile from what is only
 * reported.
 */
#include "export/GameCompiler.h"

#include "ExportTestSupport.h"
#include "archive/CompiledGame.h"
#include "archive/DataPassPhrase.h"
#include "model/Game.h"

#include <crypto++/base64.h>
#include <crypto++/default.h>
#include <crypto++/filters.h>
#include <crypto++/files.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// Twenty letters and digits, the form a pass phrase must have; a five-letter one is refused
// further down.
const std::string kPhrase = "Compile0Test1Phrase2";

class Recorder : public CompileProgress {
public:
    std::vector<std::string> upper, lower;
    std::vector<int> gauge;
    void Upper(const wxString& text) override { upper.push_back(text.utf8_string()); }
    void Lower(const wxString& text) override { lower.push_back(text.utf8_string()); }
    void Gauge(int percent) override { gauge.push_back(percent); }
};

// The flags are counted from the event's own list, because codes has been moved from by then. The
// parameter lists are stored as given, so a caller can build an event with fewer lists than codes.
Event Actions(std::vector<std::string> codes, std::vector<std::vector<std::string>> parameters) {
    Event event;
    event.actionCodes = std::move(codes);
    event.actionLocal.assign(event.actionCodes.size(), false);
    event.actionParameters = std::move(parameters);
    return event;
}

// The editor's folder (where "Compil/" goes) and the program folder holding a stand-in "Start".
struct CompileSite {
    TempFolder work, program, sources;
    CompileFolders folders;
    CompileSite() {
        folders = {work.Path(), program.Path()};
        // The file has to exist before chmod can set its mode. 0755 gives it the run bit that the
        // copy in Compil is later checked for.
        WriteBytes(program / "Start", "#!/bin/sh\nexit 0\n");
        chmod((program / "Start").c_str(), 0755);
    }
    std::string Compiled(const std::string& name) const { return work / ("Compil/" + name); }
};

bool Compile(const Game& game, const CompileSite& setup, Recorder& progress, wxString& failure,
             const std::string& phrase = kPhrase) {
    return GameCompiler::Compile(game, setup.folders, phrase, progress, failure);
}

}  // namespace

TEST(GameCompiler, BuildsTheFolderThePlayerReadsAndLeavesTheEditedGameAlone) {
    CompileSite setup;
    WriteBytes(setup.sources / "fond.png", "PNG");
    WriteBytes(setup.sources / "tir.wav", "WAV");
    WriteBytes(setup.sources / "musique.ogg", "OGG");
    Game game;
    game.name = "Mon jeu";
    game.imageFiles = {setup.sources / "fond.png", setup.sources / "absent.png"};
    game.imageNames = {"Fond", "Absent"};
    Scene scene;
    // The action between the two sound actions holds no file, so the later checks at indexes 0 and
    // 2 also show that the rewritten names stay with their own actions.
    scene.events = {Actions({"PlaySound", "MettreX", "PlayMusicCanal"},
                            {{setup.sources / "tir.wav", "100"}, {"a", "=", "3"}, {setup.sources / "musique.ogg", "1"}})};
    game.scenes = {scene, Scene()};
    // A full copy taken before the call: the compiled data carries bare names, and the comparison
    // near the end shows that this renaming did not reach the caller's game.
    const Game before = game;

    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(game, setup, progress, failure));

    EXPECT_EQ(ReadWholeFile(setup.Compiled("fond.png")), "PNG");
    EXPECT_EQ(ReadWholeFile(setup.Compiled("tir.wav")), "WAV");
    EXPECT_EQ(ReadWholeFile(setup.Compiled("musique.ogg")), "OGG");
    EXPECT_EQ(ReadWholeFile(setup.Compiled("Start")), "#!/bin/sh\nexit 0\n");
    struct stat info {};
    ASSERT_EQ(stat(setup.Compiled("Start").c_str(), &info), 0);
    EXPECT_TRUE(info.st_mode & S_IXUSR) << "Start must keep its run bit";
    EXPECT_FALSE(std::filesystem::exists(setup.Compiled("Start.part")));
    EXPECT_EQ(StoredDataPassPhrase(setup.work / "Compil"), kPhrase);
    // The missing picture is named with its full path, and only once.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Erreur lors de la copie de" + (setup.sources / "absent.png") +
                                                   "\n. La compilation risque de ne pas s'effectuer correctement."});
    EXPECT_TRUE(log.Warnings().empty());

    // Base64, then LegacyDecryptor with the phrase, give back the working file byte for byte.
    const std::string working = ReadWholeFile(setup.work / "compil.jov");
    // Without this, an empty working file and an empty decryption would compare as equal.
    ASSERT_FALSE(working.empty());
    std::string plain;
    // The argument true pumps the whole file through the chain inside the constructor, so plain is
    // complete when this statement ends. Each filter owns the one attached to it and deletes it.
    CryptoPP::FileSource(setup.Compiled("gam.eov").c_str(), true,
                         new CryptoPP::Base64Decoder(
                             new CryptoPP::LegacyDecryptor(kPhrase.c_str(), new CryptoPP::StringSink(plain))));
    EXPECT_EQ(plain, working);
    // Every resource of the data is a bare name of the folder itself.
    EXPECT_EQ(working.find(setup.sources.Path()), std::string::npos);
    Game compiled;
    std::string error;
    ASSERT_TRUE(LoadCompiledGame(setup.work / "Compil", compiled, error)) << error;
    EXPECT_EQ(compiled.name, "Mon jeu");
    // absent.png keeps its place in the list although no such file was copied, so the list stays
    // parallel to imageNames.
    EXPECT_EQ(compiled.imageFiles, (std::vector<std::string>{"fond.png", "absent.png"}));
    EXPECT_EQ(compiled.scenes.at(0).events.at(0).actionParameters.at(0).at(0), "tir.wav");
    EXPECT_EQ(compiled.scenes.at(0).events.at(0).actionParameters.at(2).at(0), "musique.ogg");

    EXPECT_EQ(game.imageFiles, before.imageFiles);
    EXPECT_EQ(game.scenes[0].events[0].actionParameters, before.scenes[0].events[0].actionParameters);

    EXPECT_EQ(progress.upper, (std::vector<std::string>{"Copie des images...", "Copie des sons/musiques...",
                                                        "Exportation du jeu...", "Compilation terminée"}));
    EXPECT_EQ(progress.lower, (std::vector<std::string>{setup.sources / "fond.png", setup.sources / "absent.png",
                                                        setup.sources / "tir.wav", setup.sources / "musique.ogg",
                                                        "1/2", "2/2", ""}));
    // The numbers fit 33 points for the two pictures and 33 for the two sounds, divided in whole
    // numbers: 0 and 33 / 2 = 16, then 33 and 33 + 16 = 49, with 100 at the end.
    EXPECT_EQ(progress.gauge, (std::vector<int>{0, 16, 33, 49, 100}));
}

TEST(GameCompiler, AGameWithoutResourcesGivesTheDataFileTheSettingsAndTheRuntime) {
    CompileSite setup;
    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(Game(), setup, progress, failure));
    // The whole listing is compared, so a leftover temporary file would fail the test too. Capital
    // S sorts before the lower-case names.
    EXPECT_EQ(FolderNames(setup.work / "Compil"), (std::vector<std::string>{"Start", "compilation.cfg", "gam.eov"}));
    EXPECT_TRUE(log.Errors().empty());
}

TEST(GameCompiler, AFailedWriterStopsAndLeavesThePreviousDataFileIntact) {
    CompileSite setup;
    std::filesystem::create_directory(setup.work / "Compil");
    WriteBytes(setup.Compiled("gam.eov"), "ancien jeu");
    // An earlier working file that nobody may write: the writer refuses it, and it must not be the
    // one that gets encrypted.
    WriteBytes(setup.work / "compil.jov", "<?xml version=\"1.0\"?><Jeu/>");
    chmod((setup.work / "compil.jov").c_str(), 0444);
    Game game;
    game.name = "Nouveau";

    LogCatcher log;
    Recorder progress;
    wxString failure;
    EXPECT_FALSE(Compile(game, setup, progress, failure));
    EXPECT_EQ(failure.utf8_string(), "La compilation a échoué");
    EXPECT_EQ(ReadWholeFile(setup.Compiled("gam.eov")), "ancien jeu");
    ASSERT_FALSE(log.Errors().empty());
    EXPECT_NE(log.Errors().back().find("compil.jov"), std::string::npos) << log.Errors().back();
    EXPECT_EQ(std::find(progress.upper.begin(), progress.upper.end(), "Compilation terminée"), progress.upper.end());
    EXPECT_FALSE(std::filesystem::exists(setup.Compiled("Start")));
}

TEST(GameCompiler, EncryptionAndSettingFailuresStopWithAMessageNeverAnException) {
    struct Case { const char* why; std::string phrase; bool dataFileIsAFolder; const char* expected; };
    const Case kCases[] = {
        {"no valid pass phrase", "court", false, "phrase de passe"},
        {"gam.eov cannot be written", kPhrase, true, "gam.eov"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        CompileSite setup;
        // A folder bearing the data file's name makes opening that file for writing fail;
        // create_directories makes Compil on the way.
        if (c.dataFileIsAFolder) std::filesystem::create_directories(setup.Compiled("gam.eov"));
        LogCatcher log;
        Recorder progress;
        wxString failure;
        EXPECT_FALSE(Compile(Game(), setup, progress, failure, c.phrase));
        EXPECT_EQ(failure.utf8_string(), "La compilation a échoué");
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(c.expected), std::string::npos) << log.Errors()[0];
        EXPECT_FALSE(std::filesystem::exists(setup.Compiled("Start")));
    }
}

TEST(GameCompiler, AMissingRuntimeIsReportedAndTheRestIsWritten) {
    CompileSite setup;
    // The site's constructor has just written Start, so it is taken away again. Unlike the
    // failures above, this one leaves the result true and the data file in place.
    std::filesystem::remove(setup.program / "Start");
    LogCatcher log;
    Recorder progress;
    wxString failure;
    EXPECT_TRUE(Compile(Game(), setup, progress, failure));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Impossible de créer l'executable dans le répertoire Compil."});
    EXPECT_TRUE(std::filesystem::exists(setup.Compiled("gam.eov")));
}

TEST(GameCompiler, DamagedActionsAreSkippedWithOneWarning) {
    CompileSite setup;
    WriteBytes(setup.sources / "tir.wav", "WAV");
    Game game;
    Scene scene;
    Event unequal = Actions({"PlaySound", "PlaySound"}, {{setup.sources / "tir.wav"}});   // a list short
    scene.events = {Actions({"PlaySound"}, {{}}), unequal, Actions({"PlayMusic"}, {{}})};
    game.scenes = {scene};
    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(game, setup, progress, failure));
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_EQ(log.Warnings().size(), 1u);
    // The count of 3 is one for the PlaySound with an empty list, one for the event with two codes
    // and a single list, and one for the PlayMusic with an empty list.
    EXPECT_EQ(log.Warnings()[0], "Des actions de son ou de musique sans fichier,\nou des évènements endommagés, ont été "
                               "ignorés\nlors de la copie des ressources. (3)");
    // The first action of the uneven event has its list, so its sound is copied all the same.
    EXPECT_EQ(ReadWholeFile(setup.Compiled("tir.wav")), "WAV");
}
