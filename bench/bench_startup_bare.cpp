// The leanest reference of the process start-up benchmark: the bare application linked with wx
// alone (plus the editor's chrome functions). bench_startup launches it.

#include "BareStartupApp.h"

#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(BareStartupApp);

int main(int argc, char** argv) {
    setenv("GDK_BACKEND", "x11", 1);
    return wxEntry(argc, argv);
}
