// The plainest reference of the process start-up benchmark: a wx application, linked with wx
// alone, showing an empty frame. bench_startup launches it.

#include "FirstIdleReport.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <cstdlib>

class EmptyFrameApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("Orvella"));
        frame->Show();
        SetTopWindow(frame);
        frame->Bind(wxEVT_IDLE, &ReportFirstIdle);
        return true;
    }
};

wxIMPLEMENT_APP_NO_MAIN(EmptyFrameApp);

int main(int argc, char** argv) {
    setenv("GDK_BACKEND", "x11", 1);
    return wxEntry(argc, argv);
}
