// Game player benchmark, run under Xvfb from any folder (it moves to the stage folder):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_player
// One scene of 1,000 objects (and one of 10,000) and 50 events "Toujours" -> "AddForceXY", 800 x 600. Each iteration
// plays, in turns and none held to 60 frames per second:
// - one frame of "Start" (GamePlayer::PlayFrame: its window's events, the runtime frame, the
//   display);
// - one test frame of the scene editor (EditorScene::OnUpdate) on the same game: the counter
//   ratio_to_editor_test_frame (goal: at most 1.1x) says the player adds nothing to the frame
//   both share;
// - a raw SFML loop drawing the scene's sprites, as they stand after loading, in plane order on
//   the player's window and displaying them: ratio_to_raw_sfml says what the whole frame, events
//   included, costs beside drawing alone.

#include "GuiBenchMain.h"
#include "SceneBenchKit.h"
#include "editor/scene/EditorScene.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "player/GamePlayer.h"
#include "runtime/DrawOrderEntry.h"
#include "runtime/GameIG.h"
#include "runtime/Loading.h"
#include "runtime/ObjectRuntime.h"
#include "runtime/RoutineRegistry.h"
#include "runtime/Textures.h"
#include "runtime/events/EventRoutinesInstall.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/OpenGL.hpp>
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <string>
#include <vector>

namespace {

using namespace scenebench;

// The scene editor benchmark's test game, in a window of its size.
Game PlayedGame(int objects) {
    Game game = BallsGame(50, objects);
    game.windowWidth = 800;
    game.windowHeight = 600;
    game.scenes[0].windowTitle = "bench";
    return game;
}

void BM_PlayerFrameVsEditorTestFrame(benchmark::State& state) {
    Game game = PlayedGame(static_cast<int>(state.range(0)));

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

    // The raw loop: the loaded scene's sprites, with the player's textures, in plane order.
    sf::RenderWindow& target = player.Window();
    std::vector<DrawOrderEntry> order;
    player.RunningScene().SortObjectsByPlane(order);
    std::vector<sf::Sprite> sprites;
    for (const DrawOrderEntry& entry : order) {
        const Object& object = player.RunningScene().objects[static_cast<std::size_t>(entry.objectIndex)];
        const Sprite* sprite = CurrentSprite(object);
        const sf::Texture* texture = sprite != nullptr && sprite->image ? TextureForDrawing(*sprite->image, target) : nullptr;
        if (texture == nullptr) continue;
        sf::Sprite drawn(*texture);
        drawn.setPosition(object.x, object.y);
        sprites.push_back(drawn);
    }

    double playerSeconds = 0, editorSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        player.PlayFrame();
        glFinish();
        const Clock::time_point afterPlayer = Clock::now();
        editor->OnUpdate();
        glFinish();
        const Clock::time_point afterEditor = Clock::now();
        target.setActive(true);
        target.clear();
        for (const sf::Sprite& sprite : sprites) target.draw(sprite);
        target.display();
        glFinish();
        const Clock::time_point end = Clock::now();
        playerSeconds += Seconds(start, afterPlayer);
        editorSeconds += Seconds(afterPlayer, afterEditor);
        rawSeconds += Seconds(afterEditor, end);
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["player_ms"] = 1000 * playerSeconds / frames;
    state.counters["editor_test_frame_ms"] = 1000 * editorSeconds / frames;
    state.counters["raw_sfml_ms"] = 1000 * rawSeconds / frames;
    state.counters["ratio_to_editor_test_frame"] = playerSeconds / editorSeconds;
    state.counters["ratio_to_raw_sfml"] = playerSeconds / rawSeconds;
    frame->Destroy();
    Pump();
}
BENCHMARK(BM_PlayerFrameVsEditorTestFrame)
    ->Name("Frame_x50/player_then_editor_test_frame_then_raw_sfml")
    ->ArgName("objects")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiBenchApp);

// The loaders read the default picture from the current folder.
int main(int argc, char** argv) {
    InstallEventRoutines(Routines());
    return RunGuiBenchmarks(argc, argv, "bench_player", ORVELLA_STAGE_DIR);
}
