// Image bank and object editor, run under Xvfb from the stage folder (res/ beside it):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_objects
// Image-bank tree rebuild: a game of 10,000 images filed in 100 folders of 100 names each, the
// panel shown in a frame. "EditorImages/rebuild_all_images" lists the 10,000 names,
// "EditorImages/rebuild_one_folder" one folder of 100. "BareTree/fill_10000" is the floor: a bare
// wxTreeCtrl of the same size in the same kind of frame, emptied and filled with the same names
// under an expanded root. Each repetition includes the pending events and idle work that follow
// (the tree's relayout and repaint). Goal: the all-images rebuild at most twice the bare fill.

#include "GuiBenchMain.h"
#include "editor/objects/EditorImages.h"
#include "model/Game.h"
#include "model/NeedReload.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/treectrl.h>

#include <string>

namespace {

void PumpPending() {
    wxYield();
    wxTheApp->ProcessIdle();
}

Game BigBank() {
    Game game;
    for (int f = 0; f < 100; ++f) {
        Dossier folder;
        folder.name = "Dossier " + std::to_string(f);
        for (int i = 0; i < 100; ++i) {
            const std::string name = "Décor_" + std::to_string(f) + "_" + std::to_string(i) + ".png";
            game.imageNames.push_back(name);
            game.imageFiles.push_back("images/" + name);
            folder.imageNames.push_back(name);
        }
        game.imageFolders.push_back(folder);
    }
    return game;
}

wxFrame* ShownFrame(wxWindow* content) {
    auto* frame = dynamic_cast<wxFrame*>(content->GetParent());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(content, wxSizerFlags(1).Expand());
    frame->SetSizer(sizer);
    frame->SetClientSize(300, 700);
    frame->Show();
    PumpPending();
    return frame;
}

void BM_ImagesRebuild(benchmark::State& state) {
    const bool oneFolder = state.range(0) != 0;
    Game game = BigBank();
    needReload flags;
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("banque"));
    auto* panel = new EditorImages(frame, &game, &flags);
    if (oneFolder)
        panel->folderShown = "Dossier 50";
    ShownFrame(panel);
    for (auto _ : state) {
        panel->RefreshImagesTree();
        PumpPending();
    }
    state.counters["items"] = static_cast<double>(panel->GetTree()->GetCount());
    frame->Destroy();
    PumpPending();
}
BENCHMARK(BM_ImagesRebuild)->Name("EditorImages/rebuild_all_images")->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImagesRebuild)->Name("EditorImages/rebuild_one_folder")->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareTreeFill(benchmark::State& state) {
    const Game game = BigBank();
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxS("arbre"));
    auto* tree = new wxTreeCtrl(frame, wxID_ANY);
    ShownFrame(tree);
    for (auto _ : state) {
        tree->DeleteAllItems();
        const wxTreeItemId root = tree->AddRoot(wxS("Toutes les images"));
        for (const std::string& name : game.imageNames)
            tree->AppendItem(root, wxString::FromUTF8(name));
        tree->Expand(root);
        PumpPending();
    }
    state.counters["items"] = static_cast<double>(tree->GetCount());
    frame->Destroy();
    PumpPending();
}
BENCHMARK(BM_BareTreeFill)->Name("BareTree/fill_10000")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiBenchApp);

// The panels open res/ by relative path.
int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv, "bench_objects", ORVELLA_STAGE_DIR, [] { wxInitAllImageHandlers(); });
}
