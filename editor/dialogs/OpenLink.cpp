#include "editor/dialogs/OpenLink.h"

#include "editor/common/LinkLauncher.h"

bool IsOpenableLink(const wxString& link) {
    // Exact, case-sensitive prefixes: anything else (https included) stays closed.
    return link.StartsWith(wxS("http://")) || link.StartsWith(wxS("ftp://")) || link.StartsWith(wxS("mailto:"));
}

void OpenLink(const wxString& link) {
    if (!IsOpenableLink(link))
        return;
    // The browser picks the mail program for "mailto:" itself; the result is not examined.
    Links().OpenUrl(link);
}
