#pragma once
// The main of a benchmark program that shows wx windows: it runs the registered benchmarks inside
// a wx event loop, from the stage folder (pictures and data files are read by relative path).
// Each program still names its application class once: wxIMPLEMENT_APP_NO_MAIN(GuiBenchApp).

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

class GuiBenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// `setUp` runs once wx has started, `tearDown` before it stops.
inline int RunGuiBenchmarks(int argc, char** argv, const char* program, const char* stageDir,
                            const std::function<void()>& setUp = {}, const std::function<void()>& tearDown = {}) {
    benchmark::Initialize(&argc, argv);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "%s: needs an X display; run it under xvfb-run\n", program);
        return 1;
    }
    if (chdir(stageDir) != 0) return 1;
    setenv("GDK_BACKEND", "x11", 1);
    if (!wxEntryStart(argc, argv)) return 2;
    wxTheApp->CallOnInit();
    if (setUp) setUp();
    wxLog::EnableLogging(false);
    {
        wxEventLoop loop;
        wxEventLoopActivator activate(&loop);
        benchmark::RunSpecifiedBenchmarks();
    }
    if (tearDown) tearDown();
    wxTheApp->OnExit();
    wxEntryCleanup();
    benchmark::Shutdown();
    return 0;
}
