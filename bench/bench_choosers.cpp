// Choosers and parameter editors, run under Xvfb from the stage folder (res/ beside it):
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_choosers
// Expression editor:
// - Build and destroy: constructing the dialog on an expression (trees filled, text coloured) and
//   destroying it. Goal: at most 50 ms.
// - One keystroke in a 2,000-character expression holding 400 highlighted tokens, accented names
//   among them, in the shown dialog: a character typed at the end, then removed, in turn, each one
//   keystroke. The text field raises its text event as for typing, so each copies the text into the
//   result and recolours it whole. "/handler" times that; "/then_pending_events" adds the events
//   and idle work the toolkit has queued by then (the text view's relayout). Goal: at most 20 ms.

#include "GuiBenchMain.h"
#include "editor/choosers/EditExpression.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// Outside the anonymous namespace: wxIMPLEMENT_APP_NO_MAIN declares wxGetApp() returning it.
namespace {

void PumpPending() {
    wxYield();
    wxTheApp->ProcessIdle();
}

// 80 times a 25-character piece with five highlighted tokens ("OBJ", two "(" and two ")").
std::string LongExpression() {
    std::string text;
    for (int i = 0; i < 80; ++i)
        text += "OBJ(Élan[x])*(3.5+2)-100+";
    return text;
}

void BM_ExpressionBuildDestroy(benchmark::State& state) {
    const std::string expression = "sin(OBJ(Élan[x]))+VAL(random[10])*OBJ(Héros[vitesse])";
    for (auto _ : state) {
        auto* dialog = new EditExpression(nullptr, expression);
        dialog->Destroy();
        PumpPending();   // the toolkit deletes it at idle
    }
}
BENCHMARK(BM_ExpressionBuildDestroy)->Name("EditExpression/build_destroy")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExpressionKeystroke(benchmark::State& state) {
    const bool pump = state.range(0) != 0;
    EditExpression dialog(nullptr, LongExpression());
    auto* field = dynamic_cast<wxTextCtrl*>(wxWindow::FindWindowByName(wxS("ID_TEXTCTRL1"), &dialog));
    const long length = field ? static_cast<long>(field->GetValue().length()) : 0;
    const size_t tokens = [&] {
        size_t count = 0;
        for (const auto& [from, to] : EditExpression::HighlightRanges(field ? field->GetValue() : wxString()))
            count += static_cast<size_t>(to - from);
        return count;
    }();
    // 80 × ("OBJ" + four parentheses) = 560 highlighted characters in 400 tokens.
    if (!field || length != 2000 || tokens != 560) {
        state.SkipWithError("the expression is not 2,000 characters with 400 tokens");
        return;
    }
    dialog.Show();
    dialog.Layout();
    for (int i = 0; i < 10; ++i)
        PumpPending();
    bool typed = false;
    for (auto _ : state) {
        if (typed)
            field->Remove(length, length + 1);
        else {
            field->SetInsertionPointEnd();
            field->WriteText(wxS("7"));
        }
        typed = !typed;
        if (pump)
            PumpPending();
    }
    if (dialog.expression.size() < 2000)
        state.SkipWithError("the result lost the text");
    state.counters["characters"] = static_cast<double>(length);
    dialog.Hide();
}
BENCHMARK(BM_ExpressionKeystroke)
    ->Name("EditExpression/keystroke_2000_chars_400_tokens")
    ->ArgName("then_pending_events")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiBenchApp);

// The dialogs open res/ by relative path.
int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv, "bench_choosers", ORVELLA_STAGE_DIR, [] { wxInitAllImageHandlers(); });
}
