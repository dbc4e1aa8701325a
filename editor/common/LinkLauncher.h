#pragma once

// Seam over the desktop's default programs: web links open in the browser, local files and
// folders with their registered application. Tests install a recorder.

#include <wx/string.h>

class LinkLauncher {
public:
    virtual ~LinkLauncher() = default;
    // Hands the link to the default browser as one argument; true when a program started.
    virtual bool OpenUrl(const wxString& url) = 0;
    // Opens an absolute file or folder path with its default application.
    virtual bool OpenPath(const wxString& absolutePath) = 0;
};

LinkLauncher& Links();
// Not owned; nullptr restores the real launcher. Returns the previous one (nullptr for the real one).
LinkLauncher* InstallLinkLauncher(LinkLauncher* launcher);
