#include "compiler/GameCompiler.h"

#include "ExportTestSupport.h"
#include "gamedata/CompiledGame.h"
#include "gamedata/DataPassPhrase.h"
#include "model/Game.h"
#include "model/ResourcePaths.h"

#include <crypto++/base64.h>
#include <crypto++/default.h>
#include <crypto++/filters.h>
#include <crypto++/files.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kPhrase = "Compile0Test1Phrase2";

class Recorder : public CompileProgress {
public:
    std::vector<std::string> upper, lower;
    std::vector<int> gauge;
    void Upper(const wxString& text) override { upper.push_back(text.utf8_string()); }
    void Lower(const wxString& text) override { lower.push_back(text.utf8_string()); }
    void Gauge(int percent) override { gauge.push_back(percent); }
};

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
        WriteBytes(program / "Start", "#!/bin/sh\nexit 0\n");
        chmod((program / "Start").c_str(), 0755);
    }
    std::string Compiled(const std::string& name) const { return work / ("Compil/" + name); }
};

bool Compile(const Game& game, const CompileSite& setup, Recorder& progress, wxString& failure,
             const std::string& phrase = kPhrase, const CompileFault& fault = {}) {
    return GameCompiler::Compile(game, setup.folders, phrase, progress, failure, fault);
}

const std::string kOtherPhrase = "Autre0Phrase1De2Test";

// The game of an earlier compilation, and the new one that replaces it: same picture name, other
// bytes, another picture and a sound.
Game OldGame(const CompileSite& setup) {
    WriteBytes(setup.sources / "a.png", PictureBytes("ancienne a"));
    WriteBytes(setup.sources / "vieux.png", PictureBytes("vieux"));
    Game game;
    game.name = "Ancien";
    game.imageFiles = {setup.sources / "a.png", setup.sources / "vieux.png"};
    game.imageNames = {"A", "Vieux"};
    return game;
}

Game NewGame(const CompileSite& setup) {
    std::filesystem::create_directories(setup.sources / "neuf");
    WriteBytes(setup.sources / "neuf/a.png", PictureBytes("nouvelle a"));
    WriteBytes(setup.sources / "neuf/b.png", PictureBytes("b"));
    WriteBytes(setup.sources / "neuf/tir.wav", SoundBytes("tir"));
    Game game;
    game.name = "Nouveau";
    game.imageFiles = {setup.sources / "neuf/a.png", setup.sources / "neuf/b.png"};
    game.imageNames = {"A", "B"};
    Scene scene;
    scene.events = {Actions({"PlaySound"}, {{setup.sources / "neuf/tir.wav"}})};
    game.scenes = {scene};
    return game;
}

// Compiles the old game, then adds what a player and a user leave in the folder.
void CompileTheOldGame(const CompileSite& setup) {
    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(OldGame(setup), setup, progress, failure));
    WriteBytes(setup.Compiled("log.txt"), "journal du joueur");
    WriteBytes(setup.Compiled("notes.txt"), "mes notes");
    std::filesystem::create_directory(setup.Compiled("sauvegardes"));
    WriteBytes(setup.Compiled("sauvegardes/partie1"), "partie");
}

// The name of the game the compiled folder holds, or why it cannot be read.
std::string CompiledName(const CompileSite& setup) {
    LogCatcher readerWarnings;   // a scene without objects, said by the reader
    Game game;
    std::string error;
    return LoadCompiledGame(setup.work / "Compil", game, error) ? game.name : "illisible : " + error;
}

// Every picture and sound of the compiled data names a file of the folder holding these bytes.
void ExpectEveryResourceHolds(const CompileSite& setup, const std::vector<std::string>& bytes) {
    LogCatcher readerWarnings;
    Game game;
    std::string error;
    ASSERT_TRUE(LoadCompiledGame(setup.work / "Compil", game, error)) << error;
    std::vector<std::string> files = game.imageFiles;
    for (const Scene& scene : game.scenes)
        for (const Event& event : scene.events)
            ForEachSoundFile(event, [&](const std::string& f) { files.push_back(f); });
    ASSERT_EQ(files.size(), bytes.size());
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(ReadWholeFile(setup.Compiled(files[i])), bytes[i]) << files[i];
}

// Runs `work` in a child process whose files may not grow past `limit` bytes, the signal ignored
// as the editor ignores it. Returns the child's exit code, or -1 when a signal ended it.
int RunWithFileSizeLimit(rlim_t limit, const std::function<int()>& work) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit rl{};
        getrlimit(RLIMIT_FSIZE, &rl);
        rl.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &rl);
        _exit(work());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(GameCompiler, BuildsTheFolderThePlayerReadsAndLeavesTheEditedGameAlone) {
    CompileSite setup;
    WriteBytes(setup.sources / "fond.png", PictureBytes("fond"));
    WriteBytes(setup.sources / "tir.wav", SoundBytes("tir"));
    WriteBytes(setup.sources / "musique.ogg", MusicBytes("musique"));
    Game game;
    game.name = "Mon jeu";
    game.imageFiles = {setup.sources / "fond.png", setup.sources / "absent.png"};
    game.imageNames = {"Fond", "Absent"};
    Scene scene;
    scene.events = {Actions({"PlaySound", "MettreX", "PlayMusicCanal"},
                            {{setup.sources / "tir.wav", "100"}, {"a", "=", "3"}, {setup.sources / "musique.ogg", "1"}})};
    game.scenes = {scene, Scene()};
    const Game before = game;

    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(game, setup, progress, failure));

    EXPECT_EQ(ReadWholeFile(setup.Compiled("fond.png")), PictureBytes("fond"));
    EXPECT_EQ(ReadWholeFile(setup.Compiled("tir.wav")), SoundBytes("tir"));
    EXPECT_EQ(ReadWholeFile(setup.Compiled("musique.ogg")), MusicBytes("musique"));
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
    ASSERT_FALSE(working.empty());
    std::string plain;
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
    EXPECT_EQ(progress.gauge, (std::vector<int>{0, 16, 33, 49, 100}));
}

TEST(GameCompiler, AGameWithoutResourcesGivesTheDataFileTheSettingsAndTheRuntime) {
    CompileSite setup;
    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(Game(), setup, progress, failure));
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

TEST(GameCompiler, WithoutAValidPhraseNothingIsWritten) {
    CompileSite setup;
    LogCatcher log;
    Recorder progress;
    wxString failure;
    EXPECT_FALSE(Compile(Game(), setup, progress, failure, "court"));
    EXPECT_EQ(failure.utf8_string(), "La compilation a échoué");
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("phrase de passe"), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(FolderNames(setup.work.Path()), std::vector<std::string>{});
}

TEST(GameCompiler, AMissingRuntimeIsReportedAndTheRestIsWritten) {
    CompileSite setup;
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
    WriteBytes(setup.sources / "tir.wav", SoundBytes("tir"));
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
    EXPECT_EQ(log.Warnings()[0], "Des actions de son ou de musique sans fichier,\nou des évènements endommagés, ont été "
                               "ignorés\nlors de la copie des ressources. (3)");
    EXPECT_EQ(ReadWholeFile(setup.Compiled("tir.wav")), SoundBytes("tir"));
}

TEST(GameCompiler, FilesThatAreNoPictureOrSoundAreLeftOutWithOneWarning) {
    CompileSite setup;
    WriteBytes(setup.sources / "fond.png", PictureBytes("fond"));
    WriteBytes(setup.sources / "tir.wav", SoundBytes("tir"));
    const std::vector<std::string> pictures = HostilePictures(setup.sources.Path());
    const std::vector<std::string> sounds = HostileSounds(setup.sources.Path());
    Game game;
    game.imageFiles = pictures;
    game.imageFiles.push_back(setup.sources / "fond.png");
    game.imageNames.assign(game.imageFiles.size(), "image");
    Scene scene;
    for (const std::string& sound : sounds) scene.events.push_back(Actions({"PlaySound"}, {{sound}}));
    scene.events.push_back(Actions({"PlayMusic"}, {{setup.sources / "tir.wav"}}));
    game.scenes = {scene};

    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(game, setup, progress, failure));
    EXPECT_EQ(FolderNames(setup.work / "Compil"),
              (std::vector<std::string>{"Start", "compilation.cfg", "fond.png", "gam.eov", "tir.wav"}));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().at(0);
    ASSERT_EQ(log.Warnings().size(), 1u);
    std::string expected = "Ces fichiers ne sont ni des images ni des sons lisibles,\nou ne sont pas des fichiers "
                           "ordinaires : ils n'ont pas été copiés.";
    for (const std::string& path : pictures) expected += "\n" + path;
    for (const std::string& path : sounds) expected += "\n" + path;
    EXPECT_EQ(log.Warnings()[0], expected);
    // The data still names them, as it names a missing file: the player reports them.
    Game compiled;
    std::string error;
    ASSERT_TRUE(LoadCompiledGame(setup.work / "Compil", compiled, error)) << error;
    EXPECT_EQ(compiled.imageFiles.at(0), "passwd");
    EXPECT_EQ(compiled.imageFiles.at(1), "environ");
}

TEST(GameCompiler, AFailureAtAnyStepLeavesThePreviousGameWhole) {
    const CompileStep kSteps[] = {CompileStep::Resources, CompileStep::WorkingFile, CompileStep::DataFile,
                                  CompileStep::Settings,  CompileStep::Runtime,     CompileStep::Libraries,
                                  CompileStep::Switch};
    for (const CompileStep step : kSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        CompileSite setup;
        ASSERT_NO_FATAL_FAILURE(CompileTheOldGame(setup));
        const std::vector<std::string> before = FolderSnapshot(setup.work / "Compil");

        LogCatcher log;
        Recorder progress;
        wxString failure;
        EXPECT_FALSE(Compile(NewGame(setup), setup, progress, failure, kOtherPhrase,
                             [step](CompileStep asked) { return asked == step; }));
        EXPECT_EQ(failure.utf8_string(), "La compilation a échoué");
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_EQ(FolderSnapshot(setup.work / "Compil"), before);
        EXPECT_EQ(CompiledName(setup), "Ancien");
        // Nothing half-built is left beside it.
        EXPECT_EQ(FolderNames(setup.work.Path()), (std::vector<std::string>{"Compil", "compil.jov"}));
    }
}

TEST(GameCompiler, TheNewGameReplacesTheOldOneWholeAndKeepsWhatElseTheFolderHeld) {
    CompileSite setup;
    ASSERT_NO_FATAL_FAILURE(CompileTheOldGame(setup));
    chmod(setup.Compiled("").c_str(), 0750);
    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(NewGame(setup), setup, progress, failure, kOtherPhrase));
    EXPECT_EQ(CompiledName(setup), "Nouveau");
    ExpectEveryResourceHolds(setup, {PictureBytes("nouvelle a"), PictureBytes("b"), SoundBytes("tir")});
    EXPECT_EQ(StoredDataPassPhrase(setup.work / "Compil"), kOtherPhrase);
    // The player's log, the user's files and the earlier compilation's other picture stay.
    EXPECT_EQ(ReadWholeFile(setup.Compiled("log.txt")), "journal du joueur");
    EXPECT_EQ(ReadWholeFile(setup.Compiled("notes.txt")), "mes notes");
    EXPECT_EQ(ReadWholeFile(setup.Compiled("sauvegardes/partie1")), "partie");
    EXPECT_EQ(ReadWholeFile(setup.Compiled("vieux.png")), PictureBytes("vieux"));
    EXPECT_EQ(FolderNames(setup.work.Path()), (std::vector<std::string>{"Compil", "compil.jov"}));
    struct stat folder {};
    ASSERT_EQ(stat(setup.Compiled("").c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 07777, 0750u);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().at(0);
}

TEST(GameCompiler, WhatCannotBeBroughtOverIsKeptAsideAndNamed) {
    CompileSite setup;
    ASSERT_NO_FATAL_FAILURE(CompileTheOldGame(setup));
    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(NewGame(setup), setup, progress, failure, kOtherPhrase,
                        [](CompileStep step) { return step == CompileStep::OldEntries; }));
    EXPECT_EQ(CompiledName(setup), "Nouveau");
    std::vector<std::string> names = FolderNames(setup.work.Path());
    ASSERT_EQ(names.size(), 3u);
    const std::string kept = setup.work / names[0];   // ".Compil-" sorts first
    ASSERT_EQ(names[0].rfind(".Compil-", 0), 0u) << names[0];
    EXPECT_EQ(ReadWholeFile(kept + "/notes.txt"), "mes notes");
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find(" n'ont pas pu être repris\ndans le nouveau : ils sont restés dans " + kept),
              std::string::npos)
        << log.Warnings()[0];
}

// A full disk or a file-size limit in the middle of a compilation: the previous game stays whole,
// never with a cut picture, an old runtime beside new data, or data it cannot read.
TEST(GameCompiler, AFullDiskNeverLeavesAMixedOrCutGame) {
    struct Case { const char* what; size_t picture; size_t runtime; size_t name; rlim_t limit; };
    const Case kCases[] = {
        {"a picture larger than the room left", 256 << 10, 64, 0, 128 << 10},
        {"the runtime larger than the room left", 64, 256 << 10, 0, 128 << 10},
        {"the data file larger than the room left", 64, 64, 100000, 115000},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CompileSite setup;
        ASSERT_NO_FATAL_FAILURE(CompileTheOldGame(setup));
        const std::vector<std::string> before = FolderSnapshot(setup.work / "Compil");
        Game game = NewGame(setup);
        game.name.assign(c.name, 'n');
        WriteBytes(setup.sources / "neuf/a.png", PictureBytes(std::string(c.picture, 'a')));
        WriteBytes(setup.program / "Start", "#!/bin/sh\n" + std::string(c.runtime, '#') + "\nexit 0\n");
        const int compiled = RunWithFileSizeLimit(c.limit, [&] {
            LogCatcher log;
            Recorder progress;
            wxString failure;
            const bool done = Compile(game, setup, progress, failure, kOtherPhrase);
            return done ? 1 : (log.Errors().empty() ? 2 : 0);
        });
        EXPECT_EQ(compiled, 0) << "1: reported as done, 2: failed without a message, -1: killed";
        EXPECT_EQ(FolderSnapshot(setup.work / "Compil"), before);
        EXPECT_EQ(CompiledName(setup), "Ancien");
    }
}

TEST(GameCompiler, TheDataFileAndItsPhraseChangeTogether) {
    CompileSite setup;
    ASSERT_NO_FATAL_FAILURE(CompileTheOldGame(setup));
    // A settings file nobody may write, and a new pass phrase.
    chmod(setup.Compiled("compilation.cfg").c_str(), 0444);
    LogCatcher log;
    Recorder progress;
    wxString failure;
    EXPECT_TRUE(Compile(NewGame(setup), setup, progress, failure, kOtherPhrase));
    EXPECT_EQ(CompiledName(setup), "Nouveau");
    EXPECT_EQ(StoredDataPassPhrase(setup.work / "Compil"), kOtherPhrase);
}

TEST(GameCompiler, ResourcesNamedAsTheFilesOfTheStepAreNumberedNeverOverwritten) {
    CompileSite setup;
    const std::vector<std::string> names = {"Start",   "Start.part", "gam.eov",     "compilation.cfg",
                                            "log.txt", "lib",        ".orvella-copy-AAAAAA", ".Compil-AAAAAA"};
    Game game;
    std::vector<std::string> bytes;
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string folder = setup.sources / std::to_string(i);
        std::filesystem::create_directory(folder);
        WriteBytes(folder + "/" + names[i], PictureBytes(names[i]));
        game.imageFiles.push_back(folder + "/" + names[i]);
        game.imageNames.push_back("image " + std::to_string(i));
        bytes.push_back(PictureBytes(names[i]));
    }
    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(game, setup, progress, failure));
    ExpectEveryResourceHolds(setup, bytes);
    EXPECT_EQ(ReadWholeFile(setup.Compiled("Start")), "#!/bin/sh\nexit 0\n");
    EXPECT_EQ(StoredDataPassPhrase(setup.work / "Compil"), kPhrase);
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_NE(log.Warnings()[0].find("/Start → Start_2"), std::string::npos) << log.Warnings()[0];
}

TEST(GameCompiler, ACompilFolderThatCannotBeReplacedStopsBeforeAnythingIsWritten) {
    struct Case { const char* what; std::function<void(const CompileSite&)> make; const char* error; };
    const Case kCases[] = {
        {"a plain file", [](const CompileSite& s) { WriteBytes(s.work / "Compil", "fichier"); },
         "Impossible de créer le répertoire "},
        {"a link to the editor's own folder",
         [](const CompileSite& s) { std::filesystem::create_directory_symlink(s.work.Path(), s.work / "Compil"); },
         " :\nil ne peut pas être remplacé."},
        {"a link to nowhere",
         [](const CompileSite& s) { std::filesystem::create_symlink("absent", s.work / "Compil"); },
         "Impossible de créer le répertoire "},
        {"a folder nobody may write",
         [](const CompileSite& s) {
             std::filesystem::create_directory(s.work / "Compil");
             WriteBytes(s.work / "Compil/gam.eov", "ancien jeu");
             chmod((s.work / "Compil").c_str(), 0555);
         },
         " est protégé en écriture :\nil ne peut pas être remplacé."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CompileSite setup;
        c.make(setup);
        const std::vector<std::string> before = FolderSnapshot(setup.work.Path());
        LogCatcher log;
        Recorder progress;
        wxString failure;
        EXPECT_FALSE(Compile(Game(), setup, progress, failure));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find(c.error), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(FolderSnapshot(setup.work.Path()), before);
        std::error_code ignored;   // so that the folder can be removed
        std::filesystem::permissions(setup.work / "Compil", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
}

TEST(GameCompiler, ACompilFolderThatIsALinkStaysALink) {
    CompileSite setup;
    TempFolder elsewhere;
    std::filesystem::create_directory(elsewhere / "jeu");
    WriteBytes(elsewhere / "jeu/notes.txt", "mes notes");
    std::filesystem::create_directory_symlink(elsewhere / "jeu", setup.work / "Compil");
    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(Game(), setup, progress, failure));
    EXPECT_TRUE(std::filesystem::is_symlink(setup.work / "Compil"));
    EXPECT_EQ(FolderNames(elsewhere / "jeu"),
              (std::vector<std::string>{"Start", "compilation.cfg", "gam.eov", "notes.txt"}));
    EXPECT_EQ(FolderNames(elsewhere.Path()), std::vector<std::string>{"jeu"});
}

// Compiling again writes only what changed: a file of the previous folder with the same bytes
// is taken over as it is, unless another link to it would let a change reach the new game.
TEST(GameCompiler, ACompilationRunAgainTakesOverTheFilesThatDidNotChange) {
    const auto inode = [](const std::string& path) {
        struct stat st {};
        stat(path.c_str(), &st);
        return st.st_ino;
    };
    CompileSite setup;
    WriteBytes(setup.sources / "a.png", PictureBytes("a"));
    WriteBytes(setup.sources / "b.png", PictureBytes("b"));
    WriteBytes(setup.sources / "c.png", PictureBytes("c"));
    Game game;
    game.imageFiles = {setup.sources / "a.png", setup.sources / "b.png", setup.sources / "c.png"};
    game.imageNames = {"A", "B", "C"};
    LogCatcher log;
    Recorder progress;
    wxString failure;
    ASSERT_TRUE(Compile(game, setup, progress, failure));
    const auto a = inode(setup.Compiled("a.png")), b = inode(setup.Compiled("b.png"));
    const auto start = inode(setup.Compiled("Start"));
    WriteBytes(setup.sources / "b.png", PictureBytes("b changée"));
    ASSERT_EQ(link(setup.Compiled("c.png").c_str(), (setup.work / "lien-c.png").c_str()), 0);
    const auto c = inode(setup.Compiled("c.png"));

    ASSERT_TRUE(Compile(game, setup, progress, failure));
    EXPECT_EQ(inode(setup.Compiled("a.png")), a);
    EXPECT_EQ(inode(setup.Compiled("Start")), start);
    EXPECT_NE(inode(setup.Compiled("b.png")), b);
    EXPECT_NE(inode(setup.Compiled("c.png")), c);
    ExpectEveryResourceHolds(setup, {PictureBytes("a"), PictureBytes("b changée"), PictureBytes("c")});
    EXPECT_EQ(ReadWholeFile(setup.Compiled("Start")), "#!/bin/sh\nexit 0\n");
    EXPECT_TRUE(log.Errors().empty());
}
