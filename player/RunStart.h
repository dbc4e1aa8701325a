#pragma once

// The program "Start": plays the compiled game of its own folder. Every failure is one French
// message on standard error and an exit code, never a dialog.

enum StartExitCode : int {
    kStartDone = 0,          // the game ended: "Quit", the close box, or the frames asked for
    kStartBadOptions = 2,
    kStartGameFile = 3,      // "gam.eov" or its pass phrase missing or unreadable, or no scene
    kStartPicture = 4,       // a picture of the game missing or unreadable
    kStartWindow = 5,
    kStartScreenshot = 6,
};

// Works in the program's folder: the game's resources are bare names there, and log.txt is
// written there. Returns the exit code.
int RunStart(int argc, char** argv);
