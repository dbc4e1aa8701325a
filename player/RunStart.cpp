/*
 * Takes the program from its arguments to its exit code: options, change of folder, log, compiled
 * game, pictures, window, then the frame loop. Each stage relies on the earlier ones, so their
 * order matters. The first failure goes through Fail, which reports the message and hands back the
 * code to return. The game and its images are locals declared before the player that receives
 * them, so they are destroyed after it.
 */
#include "player/RunStart.h"

#include "gamedata/CompiledGame.h"
#include "model/Game.h"
#include "model/ImageAsset.h"
#include "model/Log.h"
#include "model/ResourcePaths.h"
#include "player/GamePlayer.h"
#include "player/PlayerOptions.h"
#include "player/ProgramFolder.h"
#include "runtime/GameIG.h"
#include "runtime/Loading.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/SfmlErrorLog.h"
#include "runtime/events/EventRoutinesInstall.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Pass `logged` as false for a failure that comes before StartLog; the message then goes to
// standard error only.
int Fail(int code, const std::string& message, bool logged = true) {
    if (logged)
        EcrireLog("Erreur", message);
    const std::string line = "Start : " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
    return code;
}

// One line per picture of the bank that did not load, with the file as the player looked for it.
std::string MissingPictures(const Game& game, const GameIG& images, const std::string& folder) {
    std::string text;
    for (std::size_t i = 0; i < images.images.size(); ++i) {
        // A width of 0 marks a picture that holds no pixels, hence one that did not load.
        if (images.images[i]->pixels.getSize().x > 0)
            continue;
        const std::string file = i < game.imageFiles.size() ? WithForwardSlashes(game.imageFiles[i]) : std::string();
        const std::filesystem::path path = std::filesystem::path(folder) / file;
        text += "\n  image \"" + game.imageNames[i] + "\" : " + path.lexically_normal().string();
    }
    return text;
}

}  // namespace

int RunStart(int argc, char** argv) {
    PlayerOptions options;
    std::string error;
    // Skips the program name; when argc is 0 the range is empty instead of ending before it
    // begins.
    if (!ParsePlayerOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc), options, error))
        return Fail(kStartBadOptions, error, false);
    if (options.help) {
        const std::string help = PlayerHelpText();
        std::fwrite(help.data(), 1, help.size(), stdout);
        return kStartDone;
    }

    std::error_code fileError;
    // The screenshot is named from where the program was started, before it moves to its folder.
    std::filesystem::path screenshot;
    if (!options.screenshot.empty())
        screenshot = std::filesystem::absolute(options.screenshot, fileError);
    const std::string folder = ProgramFolder();
    if (folder.empty())
        return Fail(kStartGameFile, "Le dossier du programme est introuvable : le jeu ne peut pas être lu.", false);
    // Must come before StartLog, so that log.txt lands in the program's folder and not where the
    // user started it.
    std::filesystem::current_path(folder, fileError);
    if (fileError)
        return Fail(kStartGameFile, "Impossible de se placer dans le dossier du jeu " + folder + ".", false);

    StartLog("Orvella Start");
    SfmlErrorLog sfmlErrors;
    AllowBuiltInEmptyPicture(true);   // a compiled game folder holds no vide.png
    EcrireLog("Start", "Lecture du jeu " + folder + "/" + kCompiledDataFile);

    Game game;
    if (!LoadCompiledGame(folder, game, error))
        return Fail(kStartGameFile, error);
    if (game.scenes.empty())
        return Fail(kStartGameFile, "Le jeu " + folder + "/" + kCompiledDataFile + " ne contient aucune scène à jouer.");

    InstallEventRoutines(Routines());
    GameIG images;
    if (!LoadImages(game, images))
        return Fail(kStartPicture, "L'image par défaut du jeu n'a pas pu être chargée.");
    // Gathers every picture that failed before giving up, so one run names them all, and no window
    // has been opened yet.
    const std::string missing = MissingPictures(game, images, folder);
    if (!missing.empty())
        return Fail(kStartPicture, "Des images du jeu sont introuvables ou illisibles :" + missing);

    GamePlayer player(game, images, options.heldKeys);
    if (!player.Start(error))
        return Fail(kStartWindow, error);

    bool saved = false;
    // `shown` counts drawn frames: with --frames 3, `last` is false at 1 and 2 and true at 3,
    // which is captured, shown, and ends the loop.
    for (int shown = 0; player.PollWindow();) {
        const int result = player.DrawFrame();
        ++shown;
        const bool last = options.frames > 0 && shown >= options.frames;
        // Without --frames `last` stays false, so a result of -2 is then the only occasion for the
        // capture.
        if (!screenshot.empty() && (last || result == -2)) {
            if (!player.DrawnFrame().saveToFile(screenshot.string()))
                return Fail(kStartScreenshot, "La capture " + screenshot.string() + " n'a pas pu être enregistrée.");
            saved = true;
        }
        player.ShowFrame();
        // FollowFrameResult stands first in the condition so that it runs on the last frame too.
        if (!player.FollowFrameResult(result) || last)
            break;
    }
    // The loop can end before a capture was due, for instance when PollWindow returns false; a
    // screenshot asked for but not taken counts as a failure.
    if (!screenshot.empty() && !saved)
        return Fail(kStartScreenshot, "Le jeu a été fermé avant la capture " + screenshot.string() + ".");
    EcrireLog("Start", "Fin du jeu");
    return kStartDone;
}
