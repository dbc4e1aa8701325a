// The leanest reference of the process start-up benchmark: a wx application linked with wx alone
// (plus the editor's chrome functions), showing the bare frame. bench_startup launches it.

#include "BareFrame.h"
#include "FirstIdleReport.h"

#include <wx/app.h>
#include <wx/image.h>

#include <cstdlib>

namespace {

class LeanBareApp : public wxApp {
public:
    bool OnInit() override {
        wxInitAllImageHandlers();   // the tool bars' pictures
        auto* frame = new BareFrame();
        frame->Show();
        SetTopWindow(frame);
        frame->Bind(wxEVT_IDLE, &ReportFirstIdle);
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(LeanBareApp);

int main(int argc, char** argv) {
    setenv("GDK_BACKEND", "x11", 1);
    return wxEntry(argc, argv);
}
