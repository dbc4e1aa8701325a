#pragma once

// The loading-progress line that the runtime's loaders show in the main window's status bar.

#include <wx/string.h>

#include <string>

// "Chargement : " + text + " ( " + percent (six significant digits) + " % )".
wxString LoadingProgressLine(const std::string& text, float percent);
// Logs the line at status level as a finished text (a '%' in a name shows unchanged): the GUI log
// puts it into field 0 of the top window's status bar, the file log into log.txt.
void ShowLoadingProgressLine(const std::string& text, float percent);
// Installs ShowLoadingProgressLine as the runtime's loading-progress handler.
void InstallLoadingProgress();
