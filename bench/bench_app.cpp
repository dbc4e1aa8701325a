// Main window benchmarks, run under Xvfb from the stage folder (res/ beside it):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_app
// Frame start-up inside one running process: building and showing the editor's main frame until
// its first idle event, against the bare frame (BareFrame.h). This leaves out everything both
// share (loading the libraries, starting the toolkit, its theme and fonts), so it shows the main
// frame's own cost as a ratio; the program's start-up as users meet it is bench_startup.
// BM_StartupEditorOverBare measures both in turn and reports the ratio, and how much of each is
// building and how much is showing. Scene switch: making each scene of the generated 100-scene
// project current in turn from the scene list (panels refreshed, preview reloaded); one copy of the
// whole game is reported beside it, since the switch must not copy the game more than once.

#include "GuiBenchMain.h"
#include "BareFrame.h"
#include "app/EditorStartup.h"
#include "app/FrameIds.h"
#include "app/Orvella_EditorFrame.h"
#include "editor/scene/EditorScene.h"
#include "model/NeedReload.h"

#include "BigProject.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/config.h>
#include <wx/evtloop.h>
#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

// Shows the frame and pumps until it receives its first idle event.
void ShowUntilIdle(wxFrame* frame) {
    bool idle = false;
    frame->Bind(wxEVT_IDLE, [&idle](wxIdleEvent& e) {
        idle = true;
        e.Skip();
    });
    frame->Show();
    while (!idle) {
        wxYield();
        wxTheApp->ProcessIdle();
    }
}

void Dispose(wxFrame* frame) {
    frame->Destroy();
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxTheApp->ProcessIdle();
    }
}

// Times building and showing each frame `makeFrame` returns, until its first idle event.
template <class MakeFrame>
void TimeEachStartup(benchmark::State& state, MakeFrame makeFrame) {
    for (auto _ : state) {
        wxFrame* frame = makeFrame();
        ShowUntilIdle(frame);
        state.PauseTiming();
        Dispose(frame);
        state.ResumeTiming();
    }
}

void BM_StartupBareFrame(benchmark::State& state) {
    TimeEachStartup(state, [] { return new BareFrame(); });
}
BENCHMARK(BM_StartupBareFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

void BM_StartupEditorFrame(benchmark::State& state) {
    TimeEachStartup(state, [] { return new Orvella_EditorFrame(nullptr, Game()); });
}
BENCHMARK(BM_StartupEditorFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

// Both frames in turn within each iteration, so a machine whose speed drifts during the run weighs
// on both alike. Reports the median of each and the ratio of the medians (the goal: at most 1.5).
void BM_StartupEditorOverBare(benchmark::State& state) {
    std::vector<double> bare, editor, bareBuild, editorBuild;
    const auto timeStartup = [](auto makeFrame, std::vector<double>& total, std::vector<double>& build) {
        using Ms = std::chrono::duration<double, std::milli>;
        const auto start = std::chrono::steady_clock::now();
        wxFrame* frame = makeFrame();
        const auto built = std::chrono::steady_clock::now();
        ShowUntilIdle(frame);
        const auto end = std::chrono::steady_clock::now();
        Dispose(frame);
        total.push_back(Ms(end - start).count());
        build.push_back(Ms(built - start).count());
    };
    for (auto _ : state) {
        timeStartup([] { return new BareFrame(); }, bare, bareBuild);
        timeStartup([] { return new Orvella_EditorFrame(nullptr, Game()); }, editor, editorBuild);
    }
    const auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    state.counters["bare_ms"] = median(bare);
    state.counters["editor_ms"] = median(editor);
    state.counters["ratio"] = median(editor) / median(bare);
    // Where the difference lies: building the frame, or showing it until the first idle event.
    state.counters["bare_build_ms"] = median(bareBuild);
    state.counters["editor_build_ms"] = median(editorBuild);
}
BENCHMARK(BM_StartupEditorOverBare)->Unit(benchmark::kMillisecond)->MinTime(6)->UseRealTime();

// The scene canvas alone in a bare frame: the share of start-up that creating a GL window takes.
void BM_StartupCanvasOnly(benchmark::State& state) {
    Game game;
    needReload flags;
    TimeEachStartup(state, [&game, &flags] {
        auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("canvas"));
        auto* panel = new wxPanel(frame);
        new EditorScene(panel, wxID_ANY, wxPoint(0, 0), wxSize(800, 600), 0, &game, &flags);
        return frame;
    });
}
BENCHMARK(BM_StartupCanvasOnly)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

const Game& BigGame() {
    static const Game game = MakeBigProject();
    return game;
}

// Each scene is chosen in the scene list and opened with "Editer cette scène", as a user does.
void BM_SceneSwitchBigProject(benchmark::State& state) {
    auto* frame = new Orvella_EditorFrame(nullptr, BigGame());
    frame->Show();
    // The preview reloads at each switch once the scene page has shown.
    wxStaticCast(frame->FindWindow(kIdNotebook), wxNotebook)->SetSelection(1);
    auto* tree = wxStaticCast(frame->FindWindow(kIdSceneTree), wxTreeCtrl);
    std::vector<wxTreeItemId> items;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = tree->GetFirstChild(tree->GetRootItem(), cookie); item.IsOk();
         item = tree->GetNextChild(tree->GetRootItem(), cookie))
        items.push_back(item);
    wxCommandEvent edit(wxEVT_MENU, kIdMenuEditScene);
    edit.SetEventObject(frame);
    size_t next = 0;
    for (auto _ : state) {
        tree->SelectItem(items[next]);
        frame->ProcessWindowEvent(edit);
        next = (next + 1) % items.size();
    }
    state.counters["scenes"] = static_cast<double>(items.size());
    Dispose(frame);
}
BENCHMARK(BM_SceneSwitchBigProject)->Unit(benchmark::kMillisecond)->MinTime(5)->UseRealTime();

// The reference for "at most one copy of the game per switch".
void BM_CopyWholeBigGame(benchmark::State& state) {
    for (auto _ : state) {
        Game copy = BigGame();
        benchmark::DoNotOptimize(copy.scenes.data());
    }
}
BENCHMARK(BM_CopyWholeBigGame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiBenchApp);

// The frame opens res/ by relative path; its settings go to a throw-away store.
int main(int argc, char** argv) {
    const std::string settings = std::filesystem::temp_directory_path() / "orvella-bench-app.cfg";
    return RunGuiBenchmarks(
        argc, argv, "bench_app", ORVELLA_STAGE_DIR,
        [&settings] {
            RegisterFileHandlers();
            wxConfigBase::Set(new wxFileConfig(wxS("Orvella"), wxS("Tallowick"), wxString::FromUTF8(settings),
                                               wxString(), wxCONFIG_USE_LOCAL_FILE));
        },
        [&settings] {
            delete wxConfigBase::Set(nullptr);
            std::remove(settings.c_str());
        });
}
