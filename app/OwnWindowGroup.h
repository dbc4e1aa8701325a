#pragma once

// A modal dialog's input grab covers every window of its GTK window group, the default group
// holding them all: a window opened from inside the dialog (the help) would neither scroll nor
// close until the dialog ends.

class wxWindow;

// Puts a top-level window into a window group of its own, out of reach of other windows' grabs.
void MoveToOwnWindowGroup(wxWindow* topLevel);
