// Compiling a game of 2,000 pictures and 200 sounds (small generated files) into Compil/, against
// the least any compile step must do: copy the same files, and write the plain project file, its
// encrypted copy and the pass phrase file, each synced to disk as the compile step syncs them.
// The sides run in turns, in a rotating order, with the whole file system synced before each run
// (untimed), so that no run pays for another's writes; the figures are medians over the rounds.
// Goal: compile <= 1.5x that baseline. The compile side compiles again over its previous folder, as a
// user does; a fourth side, the first compilation (no earlier "Compil/" to take over), is shown beside
// it (first_compile_ms, ratio_first_real).
#include "compiler/GameCompiler.h"
#include "gamedata/CompiledGame.h"
#include "gamedata/DataPassPhrase.h"
#include "gamedata/LegacyCipher.h"
#include "model/Game.h"
#include "model/ProjectFileWriter.h"
#include "model/SaveFileAtomically.h"

#include <benchmark/benchmark.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int kImages = 2000;
constexpr int kSounds = 200;
constexpr int kScenes = 10;
// Any 20 letters and digits: the benchmark measures the work, not the setting.
const std::string kPhrase = "Bench0Compile1Phrase";

std::string g_root;
Game g_game;
std::vector<std::string> g_sources;

class Silent : public CompileProgress {
public:
    void Upper(const wxString&) override {}
    void Lower(const wxString&) override {}
    void Gauge(int) override {}
};

void WriteFile(const std::string& path, size_t size, std::mt19937& random) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    std::ofstream(path, std::ios::binary) << bytes;
}

void MakeGame() {
    char pattern[] = "/tmp/orvella-bench-compile-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    g_root = pattern;
    for (const char* folder : {"/images", "/sons", "/work", "/program", "/copy"})
        std::filesystem::create_directory(g_root + folder);
    std::ofstream(g_root + "/program/Start", std::ios::binary) << "#!/bin/sh\nexit 0\n";
    std::filesystem::permissions(g_root + "/program/Start", std::filesystem::perms::owner_all);
    std::mt19937 random(18);
    for (int i = 0; i < kImages; ++i) {
        const std::string path = g_root + "/images/image" + std::to_string(i) + ".png";
        WriteFile(path, 2048, random);
        g_game.imageFiles.push_back(path);
        g_game.imageNames.push_back("Image " + std::to_string(i));
        g_sources.push_back(path);
    }
    for (int s = 0; s < kScenes; ++s) {
        Scene scene;
        scene.name = "Scène " + std::to_string(s);
        for (int i = s * kSounds / kScenes; i < (s + 1) * kSounds / kScenes; ++i) {
            const std::string path = g_root + "/sons/son" + std::to_string(i) + ".wav";
            WriteFile(path, 16384, random);
            g_sources.push_back(path);
            Event event;
            event.actionCodes = {"PlaySound", "MettreX"};
            event.actionLocal = {false, false};
            event.actionParameters = {{path, "100"}, {"Objet", "=", "3"}};
            scene.events.push_back(event);
        }
        g_game.scenes.push_back(scene);
    }
}

// Wall-clock and CPU seconds of one run.
struct Times {
    double real = 0;
    double cpu = 0;
};

double CpuNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

template <class Run>
Times Timed(Run run) {
    // Every run starts with nothing left to write from the one before.
    sync();
    const auto start = std::chrono::steady_clock::now();
    const double cpu = CpuNow();
    run();
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), CpuNow() - cpu};
}

bool Compile() {
    const CompileFolders folders{g_root + "/work", g_root + "/program"};
    Silent progress;
    wxString failure;
    return GameCompiler::Compile(g_game, folders, kPhrase, progress, failure);
}

// The project file of the compiled game (bare names).
Game BareGame() {
    Game bare = g_game;
    for (std::string& file : bare.imageFiles) file = std::filesystem::path(file).filename().string();
    for (Scene& scene : bare.scenes)
        for (Event& event : scene.events)
            event.actionParameters[0][0] = std::filesystem::path(event.actionParameters[0][0]).filename().string();
    return bare;
}

// The same files copied by name, then the three files the compile step writes and syncs: the plain
// project file, its encrypted copy and the pass phrase file.
template <class CopyOne>
bool CopyAndEncrypt(const Game& bare, CopyOne copyOne) {
    const std::string folder = g_root + "/copy";
    for (const std::string& source : g_sources)
        copyOne(source, folder + "/" + std::filesystem::path(source).filename().string());
    const std::string plain = ProjectFileWriter::Print(bare);
    std::string encoded, error;
    return SaveFileAtomically(g_root + "/copy-work.jov", plain) && EncodeGameBytes(plain, kPhrase, encoded, error) &&
           SaveFileAtomically(folder + "/" + kCompiledDataFile, encoded) && WriteDataPassPhrase(folder, kPhrase);
}

// Two ways of copying: the standard library's, which may hand the copy to the kernel, and
// wxWidgets', which the compile step uses; the ratio takes the faster.
bool StdCopyAndEncrypt(const Game& bare) {
    return CopyAndEncrypt(bare, [](const std::string& from, const std::string& to) {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    });
}

bool WxCopyAndEncrypt(const Game& bare) {
    return CopyAndEncrypt(bare, [](const std::string& from, const std::string& to) {
        wxCopyFile(wxString::FromUTF8(from), wxString::FromUTF8(to), true);
    });
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// One round per iteration: the three sides in an order that rotates from round to round.
void BM_CompileAgainstCopy(benchmark::State& state) {
    const Game bare = BareGame();
    // A first compile and copy, untimed, so that every timed run overwrites existing files.
    if (!Compile() || !StdCopyAndEncrypt(bare)) {
        state.SkipWithError("failed");
        return;
    }
    std::vector<double> compileReal, compileCpu, stdReal, stdCpu, wxReal, wxCpu, firstReal, ratioReal;
    int round = 0;
    for (auto _ : state) {
        Times sides[4];
        bool ok = true;
        for (int k = 0; k < 4; ++k) {
            const int side = (round + k) % 4;
            if (side == 0) sides[0] = Timed([&] { ok = Compile() && ok; });
            if (side == 1) sides[1] = Timed([&] { ok = StdCopyAndEncrypt(bare) && ok; });
            if (side == 2) sides[2] = Timed([&] { ok = WxCopyAndEncrypt(bare) && ok; });
            if (side == 3) {
                std::error_code ignored;
                std::filesystem::remove_all(g_root + "/work/Compil", ignored);
                sides[3] = Timed([&] { ok = Compile() && ok; });
            }
        }
        ++round;
        if (!ok) {
            state.SkipWithError("failed");
            return;
        }
        state.SetIterationTime(sides[0].real);
        compileReal.push_back(sides[0].real);
        compileCpu.push_back(sides[0].cpu);
        stdReal.push_back(sides[1].real);
        stdCpu.push_back(sides[1].cpu);
        wxReal.push_back(sides[2].real);
        wxCpu.push_back(sides[2].cpu);
        firstReal.push_back(sides[3].real);
        ratioReal.push_back(sides[0].real / std::min(sides[1].real, sides[2].real));
    }
    // Each side's median over the rounds; the baseline is the faster way of copying.
    state.counters["compile_ms"] = 1000 * Median(compileReal);
    state.counters["std_copy_ms"] = 1000 * Median(stdReal);
    state.counters["wx_copy_ms"] = 1000 * Median(wxReal);
    state.counters["ratio_real"] = Median(compileReal) / std::min(Median(stdReal), Median(wxReal));
    state.counters["ratio_cpu"] = Median(compileCpu) / std::min(Median(stdCpu), Median(wxCpu));
    state.counters["first_compile_ms"] = 1000 * Median(firstReal);
    state.counters["ratio_first_real"] = Median(firstReal) / std::min(Median(stdReal), Median(wxReal));
    // The rounds' own ratios, whose spread shows how much the machine's load moved them.
    std::sort(ratioReal.begin(), ratioReal.end());
    state.counters["round_ratio_min"] = ratioReal.front();
    state.counters["round_ratio_max"] = ratioReal.back();
}
BENCHMARK(BM_CompileAgainstCopy)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

// Console output as usual, then the goal's line.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const auto real = run.counters.find("ratio_real");
            const auto cpu = run.counters.find("ratio_cpu");
            if (real != run.counters.end() && cpu != run.counters.end()) {
                m_real = real->second.value;
                m_cpu = cpu->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (m_real <= 0 || m_cpu <= 0) return;
        std::printf("compile / copy+encrypt (medians of the rounds): real %.2fx, cpu %.2fx (goal <= 1.5x) %s\n", m_real,
                    m_cpu, m_real <= 1.5 && m_cpu <= 1.5 ? "met" : "MISSED");
    }

private:
    double m_real = 0;
    double m_cpu = 0;
};

}  // namespace

int main(int argc, char** argv) {
    wxLog::EnableLogging(false);   // a failure shows as a skipped benchmark
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MakeGame();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(g_root, ignored);
    return 0;
}
