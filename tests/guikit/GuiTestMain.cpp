/*
 * Runs GoogleTest inside a live wxWidgets application and turns log messages, modal dialogs and
 * asserts into things a test can examine or fail on. main() starts wx on the X11 backend, installs
 * the log target, the assert handler and the modal hook, then runs the tests under an active event
 * loop. The log target fills g_captured, which the guikit functions read and clear, while the
 * pumping functions let pending events run between a test's steps.
 */
#include "GuiTestKit.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/modalhook.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstdlib>

// Outside the anonymous namespace: wxIMPLEMENT_APP_NO_MAIN declares wxGetApp() returning it.
class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

namespace {

std::vector<guikit::LogRecord> g_captured;

class CaptureLog : public wxLog {
protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override {
        g_captured.push_back({level, msg.utf8_string()});
        std::fprintf(stderr, "[wxlog %lu] %s\n", static_cast<unsigned long>(level), msg.utf8_str().data());
    }
};

// Catches dialogs that no wxTEST_DIALOG expects: a failure instead of a hang.
class FailOnModal : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dlg) override {
        ADD_FAILURE() << "unexpected modal dialog: " << dlg->GetTitle().utf8_string();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// Reports the assert as a failure at its own file and line, and the test goes on.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "wx assert in " << func.utf8_string() << ": " << cond.utf8_string() << " " << msg.utf8_string();
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

namespace guikit {

const std::vector<LogRecord>& Logged() { return g_captured; }
void ClearLog() { g_captured.clear(); }
bool WasLogged(const std::string& text) {
    for (const LogRecord& r : g_captured)
        if (r.text == text) return true;
    return false;
}

bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    wxStopWatch sw;
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (!done()) {
        if (sw.Time() > timeoutMs) return false;
        wxYield();
        if (wxTheApp) wxTheApp->ProcessIdle();
        wxMilliSleep(10);
    }
    return true;
}

void Pump(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        wxYield();
        if (wxTheApp) wxTheApp->ProcessIdle();
    }
}

bool HaveDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

}  // namespace guikit

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests) || !guikit::HaveDisplay()) return RUN_ALL_TESTS();  // tests skip
    // Both settings must precede wxEntryStart, which opens the display through GTK.
    setenv("GDK_BACKEND", "x11", 1);
    gdk_set_allowed_backends("x11");
    if (!wxEntryStart(argc, argv)) return 2;
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
    wxSetAssertHandler(&FailOnAssert);
    // SetActiveTarget hands back the previous target, which the caller then owns.
    delete wxLog::SetActiveTarget(new CaptureLog);
    FailOnModal backstop;
    backstop.Register();
    int rc;
    {
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        rc = RUN_ALL_TESTS();
    }
    backstop.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return rc;
}
