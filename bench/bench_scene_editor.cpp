// Scene editor benchmarks, run under Xvfb from any folder (they move to the stage folder):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_scene_editor
// Edit frame: 5,000 placements of 32 and 64 px pictures on random planes, the mouse over a cluster,
// drawn by the editor's edit mode against a raw SFML loop drawing the same sprites in the same order
// on the same window, in turns within each iteration (goal: at most 1.3x). Test frame: 1,000 objects
// (and 10,000) and 100 events "Toujours" -> "AddForceXY", the editor's whole frame, then the shipped frame
// function's parts (events; objects moved, animated and drawn; texts; display) timed apart. Hidden
// page: the CPU the process takes over 10 s while the canvas's notebook page is not shown, beside
// the same 10 s with it shown.

#include "GuiBenchMain.h"
#include "SceneBenchKit.h"
#include "editor/scene/EditorScene.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "runtime/InputState.h"
#include "runtime/ObjectRuntime.h"
#include "runtime/SceneFrame.h"
#include "runtime/SceneIG.h"
#include "runtime/SceneWindow.h"
#include "runtime/Textures.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/OpenGL.hpp>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace scenebench;

// A frame holding a notebook whose second page holds an 800 x 600 scene editor.
struct EditorWindow {
    explicit EditorWindow(Game& game) {
        frame = new wxFrame(nullptr, wxID_ANY, wxS("bench"), wxDefaultPosition, wxSize(900, 720));
        notebook = new wxNotebook(frame, wxID_ANY, wxDefaultPosition, wxSize(880, 680));
        notebook->AddPage(new wxPanel(notebook), wxS("autre"));
        auto* page = new wxPanel(notebook);
        notebook->AddPage(page, wxS("scene"), true);
        editor = new EditorScene(page, wxID_ANY, wxPoint(0, 0), wxSize(800, 600), 0, &game, &flags);
        frame->Show();
        Pump();
        editor->LoadPreviewImages();
        editor->LoadPreviewScene();
        editor->setFramerateLimit(0);   // measure the work, not the 60 fps wait
    }
    ~EditorWindow() {
        frame->Destroy();
        Pump();
    }
    needReload flags;
    wxFrame* frame;
    wxNotebook* notebook;
    EditorScene* editor;
};

Game EditGame() {
    Game game;
    game.imageFiles = {PictureFile("petit", 32, sf::Color(200, 40, 40)), PictureFile("grand", 64, sf::Color(40, 40, 200))};
    game.imageNames = {"petit", "grand"};
    Scene scene;
    scene.objects = {Model("petit", "petit"), Model("grand", "grand")};
    std::mt19937 rng(7);
    for (int i = 0; i < 5000; ++i) {
        const bool cluster = i % 100 == 0;   // 50 of them around the mouse
        const float x = cluster ? 380.f + static_cast<float>(rng() % 20) : static_cast<float>(rng() % 800);
        const float y = cluster ? 280.f + static_cast<float>(rng() % 20) : static_cast<float>(rng() % 600);
        scene.positions.push_back(Placed(i % 2 ? "grand" : "petit", x, y, static_cast<int>(rng() % 100)));
    }
    game.scenes = {scene};
    return game;
}

void BM_EditFrameVsRawLoop(benchmark::State& state) {
    Game game = EditGame();
    EditorWindow window(game);
    EditorScene& editor = *window.editor;
    wxMouseEvent motion(wxEVT_MOTION);
    motion.m_x = 400;
    motion.m_y = 300;
    editor.OnMouseMove(motion);

    // The raw loop: the same textures, positions and order as the edit frame.
    std::vector<DrawOrderEntry> order;
    editor.previewScene->SortObjectsByPlane(order);
    std::vector<sf::Sprite> sprites;
    for (const DrawOrderEntry& entry : order) {
        const Object& object = editor.previewScene->objects[static_cast<std::size_t>(entry.objectIndex)];
        const sf::Texture* texture = TextureForDrawing(*CurrentSprite(object)->image, editor);
        sf::Sprite sprite(*texture);
        sprite.setPosition(object.x, object.y);
        sprites.push_back(sprite);
    }
    sf::RenderWindow& target = editor;

    double rawSeconds = 0, editSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        target.setView(editor.view);
        for (const sf::Sprite& sprite : sprites)
            target.draw(sprite);
        target.display();
        target.clear(sf::Color(125, 125, 125));
        glFinish();
        const Clock::time_point middle = Clock::now();
        editor.OnUpdate();
        glFinish();
        const Clock::time_point end = Clock::now();
        rawSeconds += Seconds(start, middle);
        editSeconds += Seconds(middle, end);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = 1000 * rawSeconds / frames;
    state.counters["edit_ms"] = 1000 * editSeconds / frames;
    state.counters["ratio"] = editSeconds / rawSeconds;
}
BENCHMARK(BM_EditFrameVsRawLoop)->Name("EditFrame5000/raw_then_edit")->Unit(benchmark::kMillisecond)->UseRealTime();

Game TestGame(benchmark::State& state) { return BallsGame(100, static_cast<int>(state.range(0))); }

void BM_TestFrame(benchmark::State& state) {
    Game game = TestGame(state);
    EditorWindow window(game);
    EditorScene& editor = *window.editor;
    editor.SetFixedFrameTime(1.f / 60);
    editor.editing = false;
    editor.playing = true;
    for (auto _ : state) {
        editor.OnUpdate();
        glFinish();
    }
}
BENCHMARK(BM_TestFrame)->Name("TestFrame/whole")->ArgName("objects")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The test frame's parts, timed apart on the editor's window: the shipped frame function
// (PlaySceneFrame, which the editor's test mode and the player both run) reports the time of its
// own parts; the display is timed after it.
void BM_TestFrameSteps(benchmark::State& state) {
    Game game = TestGame(state);
    EditorWindow window(game);
    EditorScene& editor = *window.editor;
    SceneIG& scene = *editor.previewScene;
    InputState input;
    SceneWindow sceneWindow({800, 600});
    float compensation = 0;
    bool firstFrame = true;
    const float dt = 1.f / 60;
    double events = 0, objects = 0, texts = 0, display = 0;
    for (auto _ : state) {
        FrameTimes times;
        editor.setView(editor.view);
        PlaySceneFrame(scene, FrameContext{input, editor.view, sceneWindow, editor, game, dt, compensation, firstFrame,
                                           nullptr, &times});
        const Clock::time_point shown = Clock::now();
        editor.ShowFrame();
        glFinish();
        events += times.events;
        objects += times.objects;
        texts += times.texts;
        display += Seconds(shown, Clock::now());
    }
    const double frames = static_cast<double>(state.iterations());
    const double total = events + objects + texts + display;
    state.counters["frame_ms"] = 1000 * total / frames;
    state.counters["events_ms"] = 1000 * events / frames;
    state.counters["objects_ms"] = 1000 * objects / frames;
    state.counters["texts_ms"] = 1000 * texts / frames;
    state.counters["display_ms"] = 1000 * display / frames;
    state.counters["events_share"] = events / total;
    state.counters["objects_share"] = objects / total;
    state.counters["display_share"] = display / total;
}
BENCHMARK(BM_TestFrameSteps)->Name("TestFrame/steps")->ArgName("objects")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Ten seconds of the event loop with the canvas's page hidden (argument 0) or shown (1).
void BM_PageCpu(benchmark::State& state) {
    Game game = EditGame();
    game.scenes[0].positions.resize(100);
    EditorWindow window(game);
    window.editor->setFramerateLimit(60);   // as the editor runs
    const bool shown = state.range(0) != 0;
    window.notebook->SetSelection(shown ? 1 : 0);
    Pump();
    for (auto _ : state) {
        const unsigned long framesBefore = window.editor->FramesShown();
        const double cpuBefore = CpuSeconds();
        const Clock::time_point start = Clock::now();
        wxEventLoop loop;
        wxTimer timer;
        timer.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
        timer.StartOnce(10000);
        wxWakeUpIdle();   // as any event of a running program would
        loop.Run();
        const double wall = Seconds(start, Clock::now());
        state.SetIterationTime(wall);
        state.counters["cpu_s"] = CpuSeconds() - cpuBefore;
        state.counters["cpu_share"] = (CpuSeconds() - cpuBefore) / wall;
        state.counters["frames"] = static_cast<double>(window.editor->FramesShown() - framesBefore);
    }
}
BENCHMARK(BM_PageCpu)->Name("Page10s/hidden_0_shown_1")->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiBenchApp);

// The scene loader reads the default picture from the current folder.
int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv, "bench_scene_editor", ORVELLA_STAGE_DIR);
}
