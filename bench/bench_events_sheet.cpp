// The events sheet panel, run under Xvfb from the stage folder (res/ beside it):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_events_sheet
// Generated sheets of 100 to 200,000 rows, in three shapes (the argument "shape"):
// - 0, mixed: per ten rows, seven ordinary events with 1 to 4 conditions and actions of 3
//   parameters, one comment and one folder pair (start and end, so one row in five is a folder
//   row), every other folder collapsed;
// - 1, tall: the same with 12 to 24 conditions and actions per ordinary event;
// - 2, folders: only folders and comments (per ten rows, four folder pairs and two comments).
// - RefreshEventsGrid: rebuilding the panel's grid. With new_panel:0 the panel refreshes again the
//   sheet it shows, as after every edit (the sentences of unchanged events are kept); with
//   new_panel:1 a new panel shows the sheet for the first time, as when a game is opened. Each
//   iteration also fills a bare wxGrid of the same size, in its own frame, with the same number of
//   rows of plain strings (rows deleted, appended, two texts set per row, inside a batch);
//   "bare_ms" is that time and "ratio" the refresh's time over it. Goal: ratio at most 2.
// - InsertAtTop: pasting an event before the first row through the context menu's command (the
//   change and the refresh it makes), against the same bare grid fill. Goal: ratio at most 2.
// - Paint: drawing the first screen of 40 rows into a memory DC, in CPU time. "/cold" draws right
//   after a refresh (fresh cells), "/warm" draws the same cells again. Goal: at most 16 ms warm.

#include "GuiBenchMain.h"
#include "editor/events/EditorEvents.h"
#include "model/Event.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "textconv/TextConvert.h"

#include <benchmark/benchmark.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/image.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {

const char* const kConditions[] = {"Collision", "KeyPressed", "VarObjet", "Timer", "Animation", "Direction"};
const char* const kActions[] = {"MettreY", "Create", "ChangeAnimation", "AddForceXY", "Delete", "ModVarObjet"};

enum Shape { kMixed = 0, kTall = 1, kFolders = 2 };

Event Ordinary(int n, bool tall) {
    Event event;
    const int conditions = (tall ? 12 : 1) + n % 4 * (tall ? 4 : 1);
    const int actions = (tall ? 12 : 1) + (n / 4) % 4 * (tall ? 4 : 1);
    for (int c = 0; c < conditions; ++c) {
        event.conditionCodes.push_back(kConditions[(n + c) % 6]);
        event.conditionLocal.push_back(c % 2 == 0);
        event.conditionInverse.push_back(c == 1);
        event.conditionParameters.push_back({"Héros", "=", std::to_string(n + c)});
    }
    for (int a = 0; a < actions; ++a) {
        event.actionCodes.push_back(kActions[(n + a) % 6]);
        event.actionLocal.push_back(true);
        event.actionParameters.push_back({"Ennemi", "+", "OBJ(Héros[x])+" + std::to_string(a)});
    }
    return event;
}

Event FolderStart(const std::string& name, bool collapsed) {
    Event start;
    start.type = "Dossier";
    start.text1 = name;
    start.text2 = "Ce que fait ce groupe";
    start.collapsed = collapsed;
    start.red = 200;
    return start;
}

Event FolderEnd(const std::string& name) {
    Event end;
    end.type = "DossierFin";
    end.text1 = name;
    return end;
}

Event Comment(int block) {
    Event comment;
    comment.type = "Commentaire";
    comment.text1 = "Commentaire " + std::to_string(block);
    comment.text2 = "Une seconde ligne de texte";
    comment.green = 180;
    return comment;
}

// Blocks of ten rows. Mixed and tall: folder start, three events, comment, two events, folder end,
// two events. Folders: folder A, folder B, end B, comment, folder C, end C, comment, end A,
// folder D, end D.
std::vector<Event> GeneratedSheet(int rows, Shape shape) {
    std::vector<Event> events;
    events.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        const int block = i / 10;
        const std::string name = "Dossier " + std::to_string(block);
        if (shape == kFolders) {
            // A capital opens the folder of that letter, a small letter closes it, '#' is a comment.
            const char c = "ABb#Cc#aDd"[i % 10];
            if (c == '#')
                events.push_back(Comment(block));
            else if (c >= 'A' && c <= 'Z')
                events.push_back(FolderStart(name + c, (block + c) % 2 == 0));
            else
                events.push_back(FolderEnd(name + static_cast<char>(c - 'a' + 'A')));
            continue;
        }
        switch (i % 10) {
        case 0:
            events.push_back(FolderStart(name, block % 2 == 0));
            break;
        case 4:
            events.push_back(Comment(block));
            break;
        case 7:
            events.push_back(FolderEnd(name));
            break;
        default:
            events.push_back(Ordinary(i, shape == kTall));
        }
    }
    return events;
}

// What a plain grid would show of a row: its codes, or the texts of a comment or folder.
std::string PlainText(const Event& event, bool conditions) {
    if (event.type == "Commentaire" || event.type == "Dossier" || event.type == "DossierFin")
        return conditions ? event.text1 : event.text2;
    std::string text;
    for (const std::string& code : conditions ? event.conditionCodes : event.actionCodes)
        text += (text.empty() ? "" : "\n") + code;
    return text;
}

struct Fixture {
    explicit Fixture(int rows, Shape shape = kMixed) {
        Scene scene;
        scene.events = GeneratedSheet(rows, shape);
        game.scenes.push_back(scene);
        frame = new wxFrame(nullptr, wxID_ANY, wxS("Evènements"), wxDefaultPosition, wxSize(1000, 700));
        panel = new EditorEvents(frame, &game, 0, &flags);
        frame->Show();
        bareFrame = new wxFrame(nullptr, wxID_ANY, wxS("Grille"), wxDefaultPosition, wxSize(1000, 700));
        bare = new wxGrid(bareFrame, wxID_ANY);
        bare->CreateGrid(0, 2);
        bareFrame->Show();
        for (const Event& event : scene.events) {
            left.push_back(ToWx(PlainText(event, true)));
            right.push_back(ToWx(PlainText(event, false)));
        }
        wxYield();
    }
    ~Fixture() {
        frame->Destroy();
        bareFrame->Destroy();
        wxYield();
    }
    // A panel that has never shown these events: its first refresh translates every one.
    void Renew() {
        panel->Destroy();
        panel = new EditorEvents(frame, &game, 0, &flags);
        frame->SendSizeEvent();
    }
    void FillBare() {
        wxGridUpdateLocker lock(bare);
        bare->ClearGrid();
        if (bare->GetNumberRows() > 0)
            bare->DeleteRows(0, bare->GetNumberRows());
        const int rows = static_cast<int>(left.size());
        bare->AppendRows(rows + 1);
        for (int row = 0; row < rows; ++row) {
            bare->SetCellValue(row, 0, left[row]);
            bare->SetCellValue(row, 1, right[row]);
        }
    }
    // The first 40 rows (or all) drawn as the grid window draws them.
    void PaintScreen(wxDC& dc) {
        wxGrid* grid = panel->GetGrid();
        wxGridCellCoordsArray cells;
        const int rows = std::min(40, grid->GetNumberRows());
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < 2; ++col)
                cells.Add(wxGridCellCoords(row, col));
        grid->DrawGridCellArea(dc, cells);
    }

    Game game;
    needReload flags;
    wxFrame* frame = nullptr;
    EditorEvents* panel = nullptr;
    wxFrame* bareFrame = nullptr;
    wxGrid* bare = nullptr;
    std::vector<wxString> left, right;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

Shape ShapeArg(benchmark::State& state, int index) {
    return state.range(index) == 0 ? kMixed : state.range(index) == 1 ? kTall : kFolders;
}

void BM_RefreshEventsGrid(benchmark::State& state) {
    Fixture fixture(static_cast<int>(state.range(0)), ShapeArg(state, 2));
    const bool cold = state.range(1) != 0;
    double refresh = 0, bare = 0;
    for (auto _ : state) {
        if (cold)
            fixture.Renew();
        Clock::time_point start = Clock::now();
        fixture.panel->RefreshEventsGrid();
        const double once = Seconds(start);
        refresh += once;
        state.SetIterationTime(once);
        start = Clock::now();
        fixture.FillBare();
        bare += Seconds(start);
    }
    if (fixture.panel->GetGrid()->GetNumberRows() != state.range(0) + 1)
        state.SkipWithError("the grid does not hold one row per event and the last row");
    state.counters["bare_ms"] = bare * 1000.0 / static_cast<double>(state.iterations());
    state.counters["ratio"] = refresh / bare;
}
BENCHMARK(BM_RefreshEventsGrid)
    ->Name("RefreshEventsGrid")
    ->ArgNames({"events", "new_panel", "shape"})
    ->Args({100, 0, kMixed})
    ->Args({1000, 0, kMixed})
    ->Args({5000, 0, kMixed})
    ->Args({20000, 0, kMixed})
    ->Args({200, 1, kMixed})
    ->Args({1000, 1, kMixed})
    ->Args({5000, 1, kMixed})
    ->Args({20000, 1, kMixed})
    ->Args({20000, 0, kTall})
    ->Args({20000, 1, kTall})
    ->Args({20000, 0, kFolders})
    ->Args({20000, 1, kFolders})
    ->MinTime(0.25)   // the bare fill and the set-up around each timed refresh take three times longer
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
// Ten times the largest sheet, in few iterations: a fill of the bare grid takes half a second.
BENCHMARK(BM_RefreshEventsGrid)
    ->Name("RefreshEventsGrid")
    ->ArgNames({"events", "new_panel", "shape"})
    ->Args({200000, 1, kMixed})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

void BM_InsertAtTop(benchmark::State& state) {
    Fixture fixture(static_cast<int>(state.range(0)), ShapeArg(state, 1));
    fixture.panel->RefreshEventsGrid();
    std::vector<Event>& events = fixture.game.scenes[0].events;
    double insert = 0, bare = 0;
    for (auto _ : state) {
        fixture.panel->selectedRow = 0;
        wxCommandEvent paste(wxEVT_MENU, EditorEvents::ID_PASTE_BEFORE);
        Clock::time_point start = Clock::now();
        fixture.panel->ProcessWindowEvent(paste);
        const double once = Seconds(start);
        insert += once;
        state.SetIterationTime(once);
        start = Clock::now();
        fixture.FillBare();
        bare += Seconds(start);
        state.PauseTiming();
        events.erase(events.begin());
        fixture.panel->RefreshEventsGrid();
        state.ResumeTiming();
    }
    if (fixture.panel->GetGrid()->GetNumberRows() != state.range(0) + 1)
        state.SkipWithError("the grid does not hold one row per event and the last row");
    state.counters["bare_ms"] = bare * 1000.0 / static_cast<double>(state.iterations());
    state.counters["ratio"] = insert / bare;
}
BENCHMARK(BM_InsertAtTop)
    ->Name("InsertAtTop")
    ->ArgNames({"events", "shape"})
    ->Args({200, kMixed})
    ->Args({1000, kMixed})
    ->Args({5000, kMixed})
    ->Args({20000, kMixed})
    ->Args({20000, kTall})
    ->Args({20000, kFolders})
    ->MinTime(0.25)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_InsertAtTop)
    ->Name("InsertAtTop")
    ->ArgNames({"events", "shape"})
    ->Args({200000, kMixed})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

double ProcessSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_Paint(benchmark::State& state) {
    const bool warm = state.range(0) != 0;
    Fixture fixture(1000);
    fixture.panel->RefreshEventsGrid();
    wxBitmap bitmap(1000, 2000);
    wxMemoryDC dc(bitmap);
    for (auto _ : state) {
        if (!warm)
            fixture.panel->RefreshEventsGrid();
        const double start = ProcessSeconds();
        fixture.PaintScreen(dc);
        state.SetIterationTime(ProcessSeconds() - start);
    }
}
BENCHMARK(BM_Paint)->Name("Paint/40_rows")->ArgName("warm")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiBenchApp);

// The cell renderers read res/ by relative path.
int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv, "bench_events_sheet", ORVELLA_STAGE_DIR, [] { wxInitAllImageHandlers(); });
}
