// Compiling a game of 2,000 pictures and 200 sounds (small generated files) into Compil/, against
// the least any compile step must do: copy the same files and encrypt the same project file.
// Goal: compile <= 1.5x that baseline. BM_Compile compiles again over its previous folder, as a user
// does; BM_CompileIntoNoFolder is the first compilation, shown beside it.
#include "MedianReporter.h"
#include "archive/LegacyCipher.h"
#include "export/GameCompiler.h"
#include "model/Game.h"
#include "model/ProjectFileWriter.h"

#include <benchmark/benchmark.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <stdlib.h>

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

// Random bytes behind a real header: the compile step ships only what reads as a picture or sound.
void WriteFile(const std::string& path, const std::string& header, size_t size, std::mt19937& random) {
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    bytes.replace(0, header.size(), header);
    std::ofstream(path, std::ios::binary) << bytes;
}

// A PNG signature and the header chunk of a 64 x 64 picture.
const std::string kPictureHeader("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x40\x08\x06\0\0\0", 29);
const std::string kSoundHeader("RIFF\0\x40\0\0WAVEfmt ", 16);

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
        WriteFile(path, kPictureHeader, 2048, random);
        g_game.imageFiles.push_back(path);
        g_game.imageNames.push_back("Image " + std::to_string(i));
        g_sources.push_back(path);
    }
    for (int s = 0; s < kScenes; ++s) {
        Scene scene;
        scene.name = "Scène " + std::to_string(s);
        for (int i = s * kSounds / kScenes; i < (s + 1) * kSounds / kScenes; ++i) {
            const std::string path = g_root + "/sons/son" + std::to_string(i) + ".wav";
            WriteFile(path, kSoundHeader, 16384, random);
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

void Timed(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7)->ReportAggregatesOnly(true)->UseRealTime();
}

void BM_Compile(benchmark::State& state) {
    const CompileFolders folders{g_root + "/work", g_root + "/program"};
    for (auto _ : state) {
        Silent progress;
        wxString failure;
        if (!GameCompiler::Compile(g_game, folders, kPhrase, progress, failure)) state.SkipWithError("failed");
    }
}
BENCHMARK(BM_Compile)->Apply(Timed);

// The first compilation of the game: nothing of an earlier one to take over.
void BM_CompileIntoNoFolder(benchmark::State& state) {
    const CompileFolders folders{g_root + "/work", g_root + "/program"};
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ignored;
        std::filesystem::remove_all(g_root + "/work/Compil", ignored);
        state.ResumeTiming();
        Silent progress;
        wxString failure;
        if (!GameCompiler::Compile(g_game, folders, kPhrase, progress, failure)) state.SkipWithError("failed");
    }
}
BENCHMARK(BM_CompileIntoNoFolder)->Apply(Timed);

// The same files copied by name, the project file of the compiled game (bare names) printed and
// encrypted into its data file. Two ways of copying: the standard library's, which may hand the
// copy to the kernel, and wxWidgets'; the ratio takes the faster.
template <class CopyOne>
void CopyAndEncrypt(benchmark::State& state, CopyOne copyOne) {
    Game bare = g_game;
    for (std::string& file : bare.imageFiles) file = std::filesystem::path(file).filename().string();
    for (Scene& scene : bare.scenes)
        for (Event& event : scene.events)
            event.actionParameters[0][0] = std::filesystem::path(event.actionParameters[0][0]).filename().string();
    for (auto _ : state) {
        for (const std::string& source : g_sources)
            copyOne(source, g_root + "/copy/" + std::filesystem::path(source).filename().string());
        const std::string plain = ProjectFileWriter::Print(bare);
        std::string encoded, error;
        if (!EncodeGameBytes(plain, kPhrase, encoded, error)) state.SkipWithError("encryption failed");
        std::ofstream(g_root + "/copy/gam.eov", std::ios::binary) << encoded;
    }
}

void BM_StdCopyAndEncrypt(benchmark::State& state) {
    CopyAndEncrypt(state, [](const std::string& from, const std::string& to) {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    });
}
BENCHMARK(BM_StdCopyAndEncrypt)->Apply(Timed);

void BM_WxCopyAndEncrypt(benchmark::State& state) {
    CopyAndEncrypt(state, [](const std::string& from, const std::string& to) {
        wxCopyFile(wxString::FromUTF8(from), wxString::FromUTF8(to), true);
    });
}
BENCHMARK(BM_WxCopyAndEncrypt)->Apply(Timed);

class RatioReporter : public MedianReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        const Times* ours = Median("BM_Compile");
        const Times* standard = Median("BM_StdCopyAndEncrypt");
        const Times* wx = Median("BM_WxCopyAndEncrypt");
        if (!ours || !standard || !wx) return;
        const double real = std::min(standard->real, wx->real);
        const double cpu = std::min(standard->cpu, wx->cpu);
        if (real <= 0 || cpu <= 0) return;
        const double realRatio = ours->real / real;
        const double cpuRatio = ours->cpu / cpu;
        std::printf("compile / copy+encrypt: real %.2fx, cpu %.2fx (goal <= 1.5x) %s\n", realRatio, cpuRatio,
                    realRatio <= 1.5 && cpuRatio <= 1.5 ? "met" : "MISSED");
    }
};

}  // namespace

int main(int argc, char** argv) {
    wxLog::EnableLogging(false);   // a failure shows as a skipped benchmark
    if (!InitializeInterleaved(argc, argv)) return 1;
    MakeGame();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(g_root, ignored);
    return 0;
}
