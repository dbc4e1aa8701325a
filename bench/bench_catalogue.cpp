// Sentences of an events sheet of 1,000 events (3 conditions and 3 actions each, 6,000
// translations), as the events grid builds them on every repaint: once with the data file parsed
// at every query, once with the parse-once cache.

#include "catalogue/CatalogueFiles.h"
#include "catalogue/TranslateAction.h"
#include "catalogue/TranslateCondition.h"
#include "model/Event.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// One sentence to translate: a catalogue code and its parameters in the order the translator
// receives them. The codes point at string literals, so they stay valid for the whole run.
struct Sample {
    const char* code;
    std::vector<std::string> params;
};

const Sample kConditions[] = {
    {"Collision", {"Joueur", "Ennemi"}},
    {"VarObjet", {"Joueur", "vie", "0", "<="}},
    {"KeyPressed", {"Left"}},
    {"PosX", {"Joueur", "OBJ(Ennemi[x]) + 10", ">"}},
    {"Timer", {"2", "apparition"}},
    {"SourisSurObjet", {"Bouton"}},
    {"Toujours", {}},
};

const Sample kActions[] = {
    {"AddForceXY", {"Joueur", "-150", "0", "0.5"}},
    {"ModVarObjet", {"Joueur", "vie", "1", "-"}},
    {"Delete", {"Ennemi"}},
    {"Create", {"Ennemi", "800", "VAL(random[600])"}},
    {"PlaySoundCanal", {"son/tir.wav", "3"}},
    {"MettreX", {"Joueur", "0", "="}},
    {"ModVarScene", {"score", "10", "+"}},
};

// Fills the sheet by cycling through both sample tables with one running counter, so every call
// returns the same sheet.
std::vector<Event> MakeSheet() {
    std::vector<Event> sheet(1000);
    // Not reset between events: event 0 takes samples 0, 1, 2, event 1 takes 3, 4, 5, and event 2
    // takes 6, 0, 1. Both tables have seven entries, so a condition is paired with the action at
    // its own index.
    int n = 0;
    for (Event& event : sheet) {
        for (int i = 0; i < 3; ++i, ++n) {
            const Sample& c = kConditions[n % std::size(kConditions)];
            event.conditionCodes.push_back(c.code);
            event.conditionLocal.push_back(n % 2 == 0);
            event.conditionInverse.push_back(n % 5 == 0);
            // Pushed even when empty, as for "Toujours": the condition vectors are parallel, and
            // TranslateSheet reads them all at one index.
            event.conditionParameters.push_back(c.params);
            const Sample& a = kActions[n % std::size(kActions)];
            event.actionCodes.push_back(a.code);
            event.actionLocal.push_back(n % 3 != 0);
            event.actionParameters.push_back(a.params);
        }
    }
    return sheet;
}

// What the grid does for one repaint: one translator per condition and action, marker clear.
std::size_t TranslateSheet(const std::vector<Event>& sheet) {
    // The summed lengths give the caller a result that depends on every sentence.
    std::size_t length = 0;
    for (const Event& event : sheet) {
        for (std::size_t i = 0; i < event.conditionCodes.size(); ++i) {
            TranslateCondition translator(event.conditionCodes[i], event.conditionParameters[i],
                                          event.conditionLocal[i], event.conditionInverse[i], false);
            length += translator.Translate().size();
        }
        for (std::size_t i = 0; i < event.actionCodes.size(); ++i) {
            TranslateAction translator(event.actionCodes[i], event.actionParameters[i], event.actionLocal[i], false);
            length += translator.Translate().size();
        }
    }
    return length;
}

void RunSheet(benchmark::State& state, bool parsePerQuery) {
    CatalogueFiles::SetDirectory(ORVELLA_STAGE_DIR);
    CatalogueFiles::SetReloadEveryQuery(parsePerQuery);
    // Built before the timed loop, so only translation is measured.
    const std::vector<Event> sheet = MakeSheet();
    // 1,000 events × (3 + 3); must follow any change to the counts in MakeSheet, or both figures
    // below are wrong.
    const double sentences = 6000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TranslateSheet(sheet));
    }
    // The setting is static and would otherwise outlast this benchmark.
    CatalogueFiles::SetReloadEveryQuery(false);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * sentences));
    // Rate over all iterations, inverted into seconds per sentence: 12 ms per repaint gives 12 ms
    // / 6,000 = 2 µs.
    state.counters["per_sentence"] =
        benchmark::Counter(sentences, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SheetSentences_ParsePerQuery(benchmark::State& state) {
    RunSheet(state, true);
}

void BM_SheetSentences_Cached(benchmark::State& state) {
    RunSheet(state, false);
}

}  // namespace

// Runs for at least two seconds, so that a slow repaint is still averaged over more iterations.
BENCHMARK(BM_SheetSentences_ParsePerQuery)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SheetSentences_Cached)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
