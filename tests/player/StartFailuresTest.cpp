// "Start" run as a player would run it, on compiled folders that cannot be played, or without a
// screen: one French message on standard error, an exit code, no crash, no window.
#include "CompiledFolder.h"

#include "player/PlayerOptions.h"
#include "player/RunStart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using playertest::CompiledFolder;
using playertest::WriteText;

// A game that plays wherever there is a screen.
void PlayableGame(CompiledFolder& folder) {
    Game game = playertest::BlockGame();
    // The scene is needed: a game without one ends with kStartGameFile before a window is tried.
    game.scenes.push_back(playertest::BlockScene("Jeu", 0, 0));
    folder.WriteGame(game);
    // The picture is needed too, since a missing one is reported as kStartPicture even where there
    // is no display.
    folder.WritePicture("bloc.png", 8, sf::Color::Red);
}

// One row of the table below: `prepare` fills a new folder, the player runs there with `args`,
// then `code` and `message` are compared with the outcome. `message` is a function because its
// text can hold paths of that folder, known only once the row runs.
struct Failure {
    const char* what;
    std::string displayName;   // empty: no display at all
    std::function<void(CompiledFolder&)> prepare;
    std::vector<std::string> args;
    int code;
    std::function<std::string(const CompiledFolder&)> message;   // expected within standard error
};

TEST(StartFailures, EachEndsWithItsMessageAndCode) {
    const Failure failures[] = {
        {"no data file", "", [](CompiledFolder&) {}, {}, kStartGameFile,
         [](const CompiledFolder& f) { return "Le fichier de données du jeu " + f.Path("gam.eov") + " est introuvable."; }},
        {"not Base64", "", [](CompiledFolder& f) { WriteText(f.Path("gam.eov"), "ceci n'est pas du Base64 !\n"); }, {},
         kStartGameFile, [](const CompiledFolder&) { return "Les données du jeu ne sont pas un texte Base64"; }},
        {"cut short", "",
         [](CompiledFolder& f) {
             f.WriteGame(playertest::BlockGame());
             const std::string text = ReadWholeFile(f.Path("gam.eov"));
             // The cut may or may not leave well-formed Base64, so the row expects only the
             // opening words that such messages share.
             WriteText(f.Path("gam.eov"), text.substr(0, text.size() / 2));
         },
         {}, kStartGameFile, [](const CompiledFolder&) { return "Les données du jeu"; }},
        {"wrong phrase", "",
         [](CompiledFolder& f) {
             Game game = playertest::BlockGame();
             game.scenes.push_back(playertest::BlockScene("Jeu", 0, 0));
             f.WriteGame(game, "AutrePhrase012345678");
         },
         {}, kStartGameFile,
         [](const CompiledFolder&) { return "La phrase de passe ne permet pas de lire les données du jeu"; }},
        {"no phrase setting", "",
         [](CompiledFolder& f) {
             f.WriteGame(playertest::BlockGame());
             // Removed after WriteGame, so that nothing it writes can bring the file back.
             std::filesystem::remove(f.Path("compilation.cfg"));
         },
         {}, kStartGameFile, [](const CompiledFolder& f) { return "Le réglage " + f.Path("compilation.cfg"); }},
        {"no scene", "", [](CompiledFolder& f) { f.WriteGame(playertest::BlockGame()); }, {}, kStartGameFile,
         [](const CompiledFolder& f) { return "Le jeu " + f.Path("gam.eov") + " ne contient aucune scène à jouer."; }},
        {"missing picture", "",
         [](CompiledFolder& f) {
             // The scene and bloc.png are in place, which leaves "fond" as the only picture to
             // report.
             Game game = playertest::BlockGame();
             game.imageNames.push_back("fond");
             game.imageFiles.push_back("décor\\fond.png");   // as saved on Windows
             game.scenes.push_back(playertest::BlockScene("Jeu", 0, 0));
             f.WriteGame(game);
             f.WritePicture("bloc.png", 8, sf::Color::Red);
         },
         {}, kStartPicture,
         [](const CompiledFolder& f) {
             // The name saved with a backslash must come out with a forward slash, as the path
             // that was really looked for.
             return "Des images du jeu sont introuvables ou illisibles :\n  image \"fond\" : " + f.Path("décor/fond.png");
         }},
        {"no display", "", PlayableGame, {}, kStartWindow,
         [](const CompiledFolder&) {
             return "Aucun écran n'est accessible (la variable DISPLAY n'est pas définie) : la fenêtre du jeu ne peut "
                    "pas s'ouvrir.";
         }},
        {"unreachable display", ":9999", PlayableGame, {}, kStartWindow,
         [](const CompiledFolder&) { return "Aucun écran n'est accessible (DISPLAY « :9999 »)"; }},
        {"unknown option", "", [](CompiledFolder&) {}, {"--plein-ecran"}, kStartBadOptions,
         [](const CompiledFolder&) { return "Start : Option inconnue : --plein-ecran"; }},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        CompiledFolder folder;
        failure.prepare(folder);
        ProgramSettings settings;
        // An empty name means no display at all, while ":9999" is passed on as a display that
        // cannot be reached; the two give different messages.
        settings.display = !failure.displayName.empty();
        settings.displayName = failure.displayName;
        const ProgramRun run = folder.Run(failure.args, settings);
        ASSERT_TRUE(run.finished);
        // The exit code means something only after a normal exit, so a signal stops the whole test
        // here, later rows included.
        ASSERT_TRUE(run.exited) << "ended by a signal\n" << run.err;
        EXPECT_EQ(run.exitCode, failure.code) << run.err;
        const std::string expected = failure.message(folder);
        EXPECT_NE(run.err.find(expected), std::string::npos) << run.err << "\nexpected: " << expected;
        // Searching backwards from position 0 can match only at the start, so the error output
        // must begin with this prefix.
        EXPECT_EQ(run.err.rfind("Start : ", 0), 0u) << run.err;
        // The game's failures are also in the player's own log, beside it.
        if (failure.code != kStartBadOptions) {
            // The log has its own heading, then must hold the same text as standard error.
            const std::string log = ReadWholeFile(folder.Path("log.txt"));
            EXPECT_EQ(log.rfind("Orvella Start - ", 0), 0u) << log;
            EXPECT_NE(log.find(expected), std::string::npos) << failure.what;
        }
    }
}

// Files may not grow past the size of the one message on standard error (ulimit -f), so the log
// cannot be written whole: the player is not killed for it, and says what is wrong as usual.
TEST(StartFailures, AFileSizeLimitDoesNotEndThePlayer) {
    CompiledFolder folder;
    const std::string message =
        "Start : Le fichier de données du jeu " + folder.Path("gam.eov") + " est introuvable.\n";
    ProgramSettings settings;
    settings.display = false;
    // The size is in bytes, as file limits are: each accented letter of the UTF-8 message counts
    // for two.
    settings.fileSizeLimit = static_cast<long long>(message.size());
    const ProgramRun run = folder.Run({}, settings);
    ASSERT_TRUE(run.finished);
    // Writing past the limit raises SIGXFSZ, which kills a process by default; a normal exit shows
    // the player withstands it.
    ASSERT_TRUE(run.exited) << "ended by a signal";
    EXPECT_EQ(run.exitCode, kStartGameFile);
    // The whole output is compared, so an extra complaint about the log would fail the test.
    EXPECT_EQ(run.err, message);
    EXPECT_LE(ReadWholeFile(folder.Path("log.txt")).size(), message.size());
}

TEST(StartFailures, HelpNeedsNeitherGameNorDisplay) {
    // The folder is left empty: without "--help" the same run would end with kStartGameFile, so
    // the option must be handled before the game is read.
    CompiledFolder folder;
    ProgramSettings settings;
    settings.display = false;
    const ProgramRun run = folder.Run({"--help"}, settings);
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.exitCode, kStartDone);
    EXPECT_EQ(run.out, PlayerHelpText());
    EXPECT_TRUE(run.err.empty());
}

}  // namespace
