// Condition and action chooser cases of bench_choosers (its main is in bench_choosers.cpp),
// the choosers as the events sheet opens them:
// - build and destroy each chooser (tree, rows, pictures);
// - choose each of the 40 actions of the tree in turn (title, description, icon, rows, captions);
// - edit a parameter with "Automatique" ticked (the scope asks the catalogue at every change).

#include "editor/choosers/ChoixAction.h"
#include "editor/choosers/ChoixCondition.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include <functional>
#include <vector>

namespace {

void BM_BuildCondition(benchmark::State& state) {
    for (auto _ : state) {
        ChoixCondition chooser(nullptr, nullptr, {"A", "B"});
        benchmark::DoNotOptimize(&chooser);
    }
}
BENCHMARK(BM_BuildCondition)->Unit(benchmark::kMillisecond);

void BM_BuildAction(benchmark::State& state) {
    for (auto _ : state) {
        ChoixAction chooser(nullptr, nullptr, {"A", "B"});
        benchmark::DoNotOptimize(&chooser);
    }
}
BENCHMARK(BM_BuildAction)->Unit(benchmark::kMillisecond);

// One iteration chooses the next of the 40 entries, so the time is per choice.
void BM_ChooseEachAction(benchmark::State& state) {
    ChoixAction chooser(nullptr, nullptr, {"A"});
    std::vector<wxTreeItemId> entries;
    std::function<void(const wxTreeItemId&)> walk = [&](const wxTreeItemId& item) {
        wxTreeItemIdValue cookie;
        if (chooser.actionTree->GetChildrenCount(item, false) == 0)
            entries.push_back(item);
        for (wxTreeItemId child = chooser.actionTree->GetFirstChild(item, cookie); child.IsOk();
             child = chooser.actionTree->GetNextChild(item, cookie))
            walk(child);
    };
    walk(chooser.actionTree->GetRootItem());
    size_t next = 0;
    for (auto _ : state) {
        chooser.actionTree->SelectItem(entries[next]);
        next = (next + 1) % entries.size();
    }
    state.counters["entries"] = static_cast<double>(entries.size());
}
BENCHMARK(BM_ChooseEachAction)->Unit(benchmark::kMillisecond);

void BM_EditWithAutomaticScope(benchmark::State& state) {
    ChoixAction chooser(nullptr, nullptr, {"A", "B"});
    chooser.actionCode = "Rebondir";
    chooser.RefreshFromAction();
    chooser.autoScopeCheck->SetValue(true);
    const wxString texts[] = {wxS("A"), wxS("C")};
    int i = 0;
    for (auto _ : state)
        chooser.paramEdits[0]->SetValue(texts[i++ % 2]);
}
BENCHMARK(BM_EditWithAutomaticScope)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
