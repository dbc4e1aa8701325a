#include "app/InterfaceLocale.h"
#include "app/Orvella_EditorApp.h"

#include <wx/app.h>

#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(Orvella_EditorApp);

int main(int argc, char** argv) {
    // The scene canvas hands its X11 window to SFML: X11 even on a Wayland desktop.
    setenv("GDK_BACKEND", "x11", 1);
    // Before GTK starts, so that its own labels come up French.
    SetInterfaceLocale();
    return wxEntry(argc, argv);
}
