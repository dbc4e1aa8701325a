// Events grid cells, run under Xvfb from the stage folder (res/ and reference.dat beside it):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_event_cells
// - make/cached: the renderers of 40 ordinary rows of 1 to 4 conditions and actions of three
//   parameters each (the sentences and picture look-ups happen here).
// - paint/cached: one screen of those rows, 80 cells 52 pixels high, drawn into a memory bitmap.
//   Goal: at most 16 ms of CPU.
// - .../uncached: the same after dropping the parsed catalogue and the picture cache.

#include "GuiBenchMain.h"
#include "catalogue/CatalogueFiles.h"
#include "editor/common/ResBitmap.h"
#include "editor/events/wxGridImageRenderer.h"

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/image.h>

#include <string>
#include <vector>

namespace {

constexpr int kRows = 40;
constexpr int kCellWidth = 500, kCellHeight = 52;

Event OrdinaryEvent(int n) {
    static const char* kConditions[] = {"Collision", "PosX", "Timer", "VarScene"};
    static const char* kActions[] = {"MettreX", "Create", "ModVarScene", "Delete"};
    Event e;
    const int count = 1 + n % 4;
    for (int i = 0; i < count; ++i) {
        e.conditionCodes.push_back(kConditions[(n + i) % 4]);
        e.conditionLocal.push_back(i % 2 == 0);
        e.conditionInverse.push_back(i == 2);
        e.conditionParameters.push_back({"Balle", "<", std::to_string(n * 10 + i)});
        e.actionCodes.push_back(kActions[(n + i) % 4]);
        e.actionLocal.push_back(i % 3 != 0);
        e.actionParameters.push_back({"Balle", "=", std::to_string(n + i)});
    }
    return e;
}

std::vector<wxGridImageRenderer*> MakeScreen() {
    std::vector<wxGridImageRenderer*> cells;
    for (int row = 0; row < kRows; ++row) {
        const Event e = OrdinaryEvent(row);
        cells.push_back(new wxGridImageRenderer(e, true, false));
        cells.push_back(new wxGridImageRenderer(e, false, false));
    }
    return cells;
}

void Release(std::vector<wxGridImageRenderer*>& cells) {
    for (wxGridImageRenderer* cell : cells)
        cell->DecRef();
    cells.clear();
}

void DropCaches() {
    CatalogueFiles::Forget();
    ClearResBitmapCache();
}

void BM_Make(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            DropCaches();
            state.ResumeTiming();
        }
        std::vector<wxGridImageRenderer*> cells = MakeScreen();
        state.PauseTiming();
        Release(cells);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Make)->Name("EventCells/make")->ArgName("cached")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_Paint(benchmark::State& state) {
    const bool cached = state.range(0) != 0;
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("cells"));
    auto* grid = new wxGrid(frame, wxID_ANY);
    grid->CreateGrid(1, 2);
    auto* attr = new wxGridCellAttr;
    wxBitmap screen(2 * kCellWidth, kRows * kCellHeight, 24);
    wxMemoryDC dc(screen);
    std::vector<wxGridImageRenderer*> cells = MakeScreen();
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            Release(cells);
            DropCaches();
            state.ResumeTiming();
            // Without caches the look-ups of the renderers are part of the first paint.
            cells = MakeScreen();
        }
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            const wxRect rect((i % 2) * kCellWidth, (i / 2) * kCellHeight, kCellWidth, kCellHeight);
            cells[i]->Draw(*grid, *attr, dc, rect, i / 2, i % 2, false);
        }
    }
    Release(cells);
    dc.SelectObject(wxNullBitmap);
    attr->DecRef();
    frame->Destroy();
}
BENCHMARK(BM_Paint)->Name("EventCells/paint")->ArgName("cached")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiBenchApp);

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv, "bench_event_cells", ORVELLA_STAGE_DIR, [] { wxInitAllImageHandlers(); });
}
