#include "app/InterfaceLocale.h"
#include "app/Orvella_EditorApp.h"

#include <wx/app.h>

#include <csignal>
#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(Orvella_EditorApp);

int main(int argc, char** argv) {
    // A write past the file-size limit (ulimit -f) then fails with EFBIG, and the save reports it
    // and keeps the old file, instead of the signal ending the editor with the user's work.
    std::signal(SIGXFSZ, SIG_IGN);
    // The scene canvas hands its X11 window to SFML: X11 even on a Wayland desktop.
    setenv("GDK_BACKEND", "x11", 1);
    // Before GTK starts, so that its own labels come up French.
    SetInterfaceLocale();
    return wxEntry(argc, argv);
}
