#pragma once

// The steps of the editor's start-up that do not belong to the application object itself, so that
// tests can run them one by one.

#include <wx/string.h>

class Game;
class Orvella_EditorFrame;
class wxFileConfig;

// The per-user settings folder: the home folder followed by "/.Orvella/".
wxString UserSettingsDir();
// Creates the settings folder (owner-only access) when missing and opens "options.cfg" in it, the
// local file only. The caller makes it the global configuration and deletes it at exit.
wxFileConfig* OpenUserConfig();
// Registers the zip handler of the virtual file system (the help book) and every image handler.
void RegisterFileHandlers();
// The first-start guide: shown unless "Démarrage/Guide" reads exactly "false"; "Exemples" offers
// an example game, read into `startGame` (whose images the main frame then loads). Writes "false"
// whatever the guide returned. True when an example was opened.
bool RunFirstStartGuide(Game& startGame);
// Opens the example at `path` into `startGame`; on failure `startGame` is unchanged.
bool OpenExampleGame(const wxString& path, Game& startGame);
// Builds the main frame on a copy of the start game, shows it and makes it the top window.
Orvella_EditorFrame* ShowMainFrame(const Game& startGame);
// The beta notice logged at start-up.
wxString BetaNotice();
