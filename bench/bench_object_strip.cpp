// Object editor strip case of bench_objects (the program's main is in bench_objects.cpp). One
// refresh of the strip of a shown object editor, on an animation of 8 directions of 64 images each, every image a real picture file read
// again at each refresh; the direction changes at every refresh, and the repaint is timed too.
// Goal: at most 50 ms.

#include "editor/objects/EditorObjet.h"
#include "model/Animation.h"
#include "model/Game.h"
#include "model/NeedReload.h"
#include "model/Object.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/image.h>

#include <filesystem>
#include <string>

namespace {

void Pump() {
    wxYield();
    wxTheApp->ProcessIdle();
}

void BM_StripRefresh(benchmark::State& state) {
    const int directions = 8, images = static_cast<int>(state.range(0));
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "orvella-bench-strip";
    std::filesystem::create_directories(folder);
    Game game;
    Object object;
    Animation animation(8);
    for (int d = 0; d < directions; ++d) {
        std::string names;
        for (int i = 0; i < images; ++i) {
            const std::string name = "image " + std::to_string(d) + "-" + std::to_string(i);
            const std::string file = (folder / (name + ".png")).string();
            if (!std::filesystem::exists(file)) {
                wxImage picture(64, 64);
                picture.SetRGB(wxRect(0, 0, 64, 64), 40 + 25 * d, (i * 4) % 256, 120);
                picture.SaveFile(wxString::FromUTF8(file), wxBITMAP_TYPE_PNG);
            }
            game.imageNames.push_back(name);
            game.imageFiles.push_back(file);
            names += name + ";";
        }
        animation.imageNames.push_back(names);
        animation.loop.push_back(false);
        animation.frameTimes.push_back(0.1f);
    }
    object.animations.push_back(animation);
    needReload reload;
    EditorObjet dialog(nullptr, &game, &object, &reload);
    dialog.Show();
    Pump();
    unsigned direction = 0;
    for (auto _ : state) {
        dialog.currentDirection = direction++ % directions;
        dialog.RefreshImageStrip();
        dialog.Update();   // the repaint the refresh asks for
        Pump();
    }
    dialog.Hide();
    Pump();
}
BENCHMARK(BM_StripRefresh)->Name("ObjectEditor/StripRefresh/8dirs/images")->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
