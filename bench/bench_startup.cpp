// Start-up of the whole program, as a user meets it: from launching the process to the first idle
// event of its main window, under Xvfb. Each measure starts a fresh process: this same executable
// (same libraries to load, same toolkit start-up) in one of two roles, or the lean program
// bench_startup_bare beside it:
//   --child=bare        a plain wx application showing the bare frame (same panes, menus, tool bars,
//                       status bar, empty panels);
//   --child=editor      the editor's own application object and start-up, whole (log chain, French
//                       catalogue, settings, handlers, help book, event routines, main frame);
//   bench_startup_bare  the bare frame application again, linked with wx alone;
//   bench_startup_empty a plain wx application showing an empty frame, linked with wx alone.
// The children print the monotonic clock at their first idle event and stop there. The four run
// in turn within each iteration and the ratios of the medians are reported: "ratio_empty", the
// editor over the empty frame, is the goal (at most 1.5); "ratio" and "ratio_lean" compare with the
// bare frame, which already builds the editor's menus, tool bars and panes.
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_startup
// The editor's first idle would show the beta notice as a modal box: the child leaves it unshown.
// The settings go to a throw-away home folder whose guide key is "false".

#include "BareStartupApp.h"
#include "FirstIdleReport.h"
#include "app/Orvella_EditorApp.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/log.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

class EditorApp : public Orvella_EditorApp {
public:
    bool OnInit() override {
        if (!Orvella_EditorApp::OnInit()) return false;
        // The beta notice waits in the window log and would show as a modal box at the first idle
        // time: the log stays suspended, so it is never shown.
        wxLog::Suspend();
        GetTopWindow()->Bind(wxEVT_IDLE, &ReportFirstIdle);
        return true;
    }
};

int RunChild(const std::string& role, char** argv) {
    if (role == "bare") {
        wxApp::SetInstance(new BareStartupApp());
    } else if (role == "editor") {
        wxApp::SetInstance(new EditorApp());
    } else {
        std::fprintf(stderr, "bench_startup: unknown role %s\n", role.c_str());
        return 2;
    }
    int argc = 1;
    return wxEntry(argc, argv);
}

std::string g_self;
std::string g_lean;    // bench_startup_bare, beside this program
std::string g_empty;   // bench_startup_empty, beside this program
std::string g_home;

// Launches `program` (this one in `role`, or the lean bare program when `role` is null) and
// returns milliseconds from the launch to its first idle event, or -1 when it failed.
double LaunchAndTime(const std::string& program, const char* role) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string path = program;
    std::string roleArg = role ? std::string("--child=") + role : std::string();
    char* args[] = {path.data(), role ? roleArg.data() : nullptr, nullptr};
    const long long launched = MonotonicNs();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[64];
    // A child stuck in start-up (a modal box nobody answers) is stopped after 30 s.
    pollfd ready{out[0], POLLIN, 0};
    while (!failed && poll(&ready, 1, 30000) > 0) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    int status = 0;
    if (!failed) {
        kill(pid, SIGKILL);   // gone already unless it hung
        waitpid(pid, &status, 0);
    }
    if (failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    // The editor writes its banner to standard output first: the clock is the last line.
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const size_t lineStart = text.find_last_of('\n') + 1;   // 0 when there is one line
    if (lineStart >= text.size()) return -1;
    return static_cast<double>(std::strtoll(text.c_str() + lineStart, nullptr, 10) - launched) / 1e6;
}

double Median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Reports two ratios: against the bare frame in this same program (same libraries loaded), and
// against the lean program that loads wx alone.
void BM_ProcessStartupEditorOverBare(benchmark::State& state) {
    const auto editorRun = [] { return LaunchAndTime(g_self, "editor"); };
    const auto bareRun = [] { return LaunchAndTime(g_self, "bare"); };
    const auto leanRun = [] { return LaunchAndTime(g_lean, nullptr); };
    const auto emptyRun = [] { return LaunchAndTime(g_empty, nullptr); };
    // Libraries and fonts read once from disk before anything is timed.
    editorRun();
    bareRun();
    leanRun();
    emptyRun();
    std::vector<double> bare, lean, empty, editor;
    for (auto _ : state) {
        bare.push_back(bareRun());
        lean.push_back(leanRun());
        empty.push_back(emptyRun());
        editor.push_back(editorRun());
        if (bare.back() < 0 || lean.back() < 0 || empty.back() < 0 || editor.back() < 0) {
            state.SkipWithError("a child did not reach its first idle event");
            return;
        }
    }
    state.counters["bare_ms"] = Median(bare);
    state.counters["lean_bare_ms"] = Median(lean);
    state.counters["empty_ms"] = Median(empty);
    state.counters["editor_ms"] = Median(editor);
    state.counters["ratio"] = Median(editor) / Median(bare);
    state.counters["ratio_lean"] = Median(editor) / Median(lean);
    state.counters["ratio_empty"] = Median(editor) / Median(empty);
}
BENCHMARK(BM_ProcessStartupEditorOverBare)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Both roles open res/ by relative path, and the editor writes its log.txt there.
    if (chdir(ORVELLA_STAGE_DIR) != 0) return 1;
    setenv("GDK_BACKEND", "x11", 1);
    if (argc > 1 && std::strncmp(argv[1], "--child=", 8) == 0) return RunChild(argv[1] + 8, argv);

    benchmark::Initialize(&argc, argv);
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_startup: needs an X display; run it under xvfb-run\n");
        return 1;
    }
    g_self = std::filesystem::canonical("/proc/self/exe").string();
    g_lean = (std::filesystem::path(g_self).parent_path() / "bench_startup_bare").string();
    g_empty = (std::filesystem::path(g_self).parent_path() / "bench_startup_empty").string();
    char home[] = "/tmp/orvella-bench-startup-XXXXXX";
    if (!mkdtemp(home)) return 1;
    g_home = home;
    std::filesystem::create_directories(g_home + "/.Orvella");
    std::ofstream(g_home + "/.Orvella/options.cfg") << "[Démarrage]\nGuide=false\n";
    setenv("HOME", home, 1);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(g_home);
    return 0;
}
