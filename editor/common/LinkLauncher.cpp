/*
 * Opens links and paths through wxWidgets' launch functions, unless another launcher is installed;
 * handing the pointer returned by InstallLinkLauncher() back to it undoes an installation.
 */
#include "editor/common/LinkLauncher.h"

#include <wx/utils.h>

namespace {

class DesktopLauncher : public LinkLauncher {
public:
    bool OpenUrl(const wxString& url) override { return wxLaunchDefaultBrowser(url); }
    bool OpenPath(const wxString& absolutePath) override { return wxLaunchDefaultApplication(absolutePath); }
};

DesktopLauncher g_desktop;
LinkLauncher* g_installed = nullptr;

}  // namespace

LinkLauncher& Links() { return g_installed ? *g_installed : g_desktop; }

LinkLauncher* InstallLinkLauncher(LinkLauncher* launcher) {
    LinkLauncher* previous = g_installed;
    g_installed = launcher;
    return previous;
}
