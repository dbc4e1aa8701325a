#pragma once

// The reference application of the process start-up benchmark: it shows the bare frame and ends
// at its first idle event.

#include "BareFrame.h"
#include "FirstIdleReport.h"

#include <wx/app.h>
#include <wx/image.h>

class BareStartupApp : public wxApp {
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
