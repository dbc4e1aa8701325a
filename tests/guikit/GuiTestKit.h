#pragma once

// Shared kit of the GUI test programs: log capture, a modal hook that fails instead of hanging,
// and event pumping. Each GUI test program links guikit, which brings its main().

#include <wx/log.h>
#include <wx/string.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace guikit {

struct LogRecord {
    wxLogLevel level;
    std::string text;   // UTF-8
};

// Every wx log message of the program, in order. Cleared by ClearLog().
const std::vector<LogRecord>& Logged();
void ClearLog();
// True when a message with exactly this UTF-8 text was logged (at any level).
bool WasLogged(const std::string& text);

// Pumps wx events until done() or the timeout; returns done().
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000);
// Pumps pending events and idle handlers a few times.
void Pump(int rounds = 5);

// True when an X display is available; GUI tests GTEST_SKIP() otherwise.
bool HaveDisplay();

}  // namespace guikit

#define GUIKIT_REQUIRE_DISPLAY()                                      \
    do {                                                              \
        if (!guikit::HaveDisplay()) GTEST_SKIP() << "no X display";  \
    } while (0)
