// Game player benchmark, run under Xvfb from any folder (it moves to the stage folder):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_player
// One scene of 1,000 objects and 50 events "Toujours" -> "AddForceXY", 800 x 600. Each iteration
// plays one frame of "Start" (GamePlayer::PlayFrame: its window's events, the runtime frame, the
// display) and one test frame of the scene editor (EditorScene::OnUpdate) on the same game, in
// turns, neither held to 60 frames per second; the ratio of their times is the figure (goal: at
// most 1.1x).

#include "GuiBenchMain.h"
#include "editor/scene/EditorScene.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "player/GamePlayer.h"
#include "runtime/GameIG.h"
#include "runtime/Loading.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/events/EventRoutinesInstall.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/OpenGL.hpp>
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

void Pump(int rounds = 20) {
    for (int i = 0; i < rounds; ++i) {
        wxYield();
        wxTheApp->ProcessIdle();
    }
}

std::string PictureFile(const char* name, unsigned side, sf::Color colour) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("orvella-bench-player-" + std::to_string(getpid()) + name + ".png");
    sf::Image image;
    image.create(side, side, colour);
    image.saveToFile(path.string());
    return path.string();
}

Game PlayedGame() {
    Game game;
    game.windowWidth = 800;
    game.windowHeight = 600;
    game.imageFiles = {PictureFile("balle", 32, sf::Color(40, 200, 40))};
    game.imageNames = {"balle"};
    Scene scene;
    scene.windowTitle = "bench";
    for (int m = 0; m < 10; ++m) {
        Object object;
        object.name = "balle" + std::to_string(m);
        Animation animation(0);
        animation.loop.push_back(true);
        animation.frameTimes.push_back(1);
        animation.imageNames.push_back("balle;");
        object.animations.push_back(animation);
        scene.objects.push_back(object);
    }
    std::mt19937 rng(11);
    for (int i = 0; i < 1000; ++i) {
        Position position;
        position.objectName = "balle" + std::to_string(i % 10);
        position.x = static_cast<float>(rng() % 760);
        position.y = static_cast<float>(rng() % 560);
        position.plane = static_cast<int>(rng() % 10);
        scene.positions.push_back(position);
    }
    for (int e = 0; e < 50; ++e) {
        Event event;
        event.conditionCodes = {"Toujours"};
        event.conditionLocal = {false};
        event.conditionInverse = {false};
        event.conditionParameters = {{}};
        event.actionCodes = {"AddForceXY"};
        event.actionLocal = {false};
        event.actionParameters = {{"balle" + std::to_string(e % 10), "0.01", "-0.01", "0"}};
        scene.events.push_back(event);
    }
    game.scenes = {scene};
    return game;
}

void BM_PlayerFrameVsEditorTestFrame(benchmark::State& state) {
    Game game = PlayedGame();

    // The scene editor in its test mode, as the scene editor benchmark builds it.
    needReload flags;
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("bench"), wxDefaultPosition, wxSize(900, 720));
    auto* page = new wxPanel(frame);
    auto* editor = new EditorScene(page, wxID_ANY, wxPoint(0, 0), wxSize(800, 600), 0, &game, &flags);
    frame->Show();
    Pump();
    editor->LoadPreviewImages();
    editor->LoadPreviewScene();
    editor->setFramerateLimit(0);   // measure the work, not the 60 fps wait
    editor->SetFixedFrameTime(1.f / 60);
    editor->editing = false;
    editor->playing = true;

    // "Start" on the same game, in its own window.
    GameIG images;
    LoadImages(game, images);
    GamePlayer player(game, images);
    std::string error;
    if (!player.Start(error)) {
        state.SkipWithError(error.c_str());
        frame->Destroy();
        return;
    }
    player.Window().setFramerateLimit(0);

    double playerSeconds = 0, editorSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        player.PlayFrame();
        glFinish();
        const Clock::time_point middle = Clock::now();
        editor->OnUpdate();
        glFinish();
        const Clock::time_point end = Clock::now();
        playerSeconds += Seconds(start, middle);
        editorSeconds += Seconds(middle, end);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["player_ms"] = 1000 * playerSeconds / frames;
    state.counters["editor_ms"] = 1000 * editorSeconds / frames;
    state.counters["ratio"] = playerSeconds / editorSeconds;
    frame->Destroy();
    Pump();
}
BENCHMARK(BM_PlayerFrameVsEditorTestFrame)->Name("Frame1000x50/player_then_editor")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiBenchApp);

// The loaders read the default picture from the current folder.
int main(int argc, char** argv) {
    InstallEventRoutines(Routines());
    return RunGuiBenchmarks(argc, argv, "bench_player", ORVELLA_STAGE_DIR);
}
