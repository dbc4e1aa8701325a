#pragma once

// Opens a web or mail link through the link-launcher seam.

#include <wx/string.h>

// Only links that begin exactly (case counts) with "http://", "ftp://" or "mailto:" are opened;
// any other link, "https://" included, is left alone. Reports nothing.
void OpenLink(const wxString& link);

// True when OpenLink would hand this link to the launcher.
bool IsOpenableLink(const wxString& link);
