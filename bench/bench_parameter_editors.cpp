// Parameter editor cases of bench_choosers (its main is in bench_choosers.cpp).
// Each builds one dialog on the stack, as a chooser's parameter row does, and destroys it; the
// pending events the building leaves are handled within the timing. Goal: at most 50 ms each.

#include "editor/choosers/ChoixBouton.h"
#include "editor/choosers/ChoixObjet.h"
#include "editor/choosers/EditTexte.h"
#include "model/Scene.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>

#include <string>

namespace {

void Pump() {
    wxYield();
    wxTheApp->ProcessIdle();
}

void BM_ChoixObjet(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < state.range(0); ++i) {
        Object object;
        object.name = "Objet " + std::to_string(i);
        scene.objects.push_back(object);
    }
    for (auto _ : state) {
        {
            ChoixObjet dialog(nullptr, &scene);
            benchmark::DoNotOptimize(dialog.objectChosen);
        }
        Pump();
    }
}
BENCHMARK(BM_ChoixObjet)->Name("BuildDestroy/ChoixObjet/objects")->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_ChoixBouton(benchmark::State& state) {
    for (auto _ : state) {
        {
            ChoixBouton dialog(nullptr, "Middle");
            benchmark::DoNotOptimize(dialog.mouseButton);
        }
        Pump();
    }
}
BENCHMARK(BM_ChoixBouton)->Name("BuildDestroy/ChoixBouton")->Unit(benchmark::kMillisecond);

void BM_EditTexte(benchmark::State& state) {
    std::string text;
    while (text.size() < 2000)
        text += "Une ligne de texte accentué, été comme hiver.\n";
    for (auto _ : state) {
        {
            EditTexte dialog(nullptr, text);
            benchmark::DoNotOptimize(dialog.text);
        }
        Pump();
    }
}
BENCHMARK(BM_EditTexte)->Name("BuildDestroy/EditTexte/2000chars")->Unit(benchmark::kMillisecond);

}  // namespace
