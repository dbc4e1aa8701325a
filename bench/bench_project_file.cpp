// Opening and saving a big project with OpenSaveGame, against bare tinyxml2 on the same file.
// Goals: open <= 1.0x bare load, save <= 1.0x bare print+write, peak memory of open <= 1.0x bare load.
// The project is about 30 MB; --project_size=tiny makes one of a few kilobytes (a scene, a handful
// of objects and events) and --project_size=10x one of about 300 MB (ten times the scenes and
// images; it needs some 2 GB of memory and several minutes).
#include "BigProject.h"
#include "MedianReporter.h"

#include "model/AttributeCounter.h"
#include "model/OpenSaveGame.h"
#include "model/ProjectFileReader.h"
#include "model/ProjectFileWriter.h"
#include "model/SaveFileAtomically.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <map>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string g_folder;
std::string g_project;   // the generated file, read by every benchmark

void MakeProject(const BigProjectSize& size) {
    char pattern[] = "/tmp/orvella-bench-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    g_folder = pattern;
    g_project = g_folder + "/big.jov";
    if (!OpenSaveGame(g_project, MakeBigProject(size)).SaveToFile()) std::abort();
}

// Takes --project_size=tiny|normal|10x out of the command line; false on another value.
bool ProjectSizeOption(int& argc, char** argv, BigProjectSize& size) {
    const std::string prefix = "--project_size=";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind(prefix, 0) != 0) continue;
        const std::string value = arg.substr(prefix.size());
        if (value == "tiny") {
            size = BigProjectSize{.images = 2, .scenes = 1, .objectsPerScene = 3, .animationsPerObject = 1,
                                  .directions = 1, .placementsPerScene = 5, .eventsPerScene = 5};
        } else if (value == "10x") {
            size.images *= 10;
            size.scenes *= 10;
        } else if (value != "normal") {
            std::fprintf(stderr, "--project_size: tiny, normal or 10x\n");
            return false;
        }
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        --i;
    }
    return true;
}

// The machine may be busy: five interleaved repetitions each, compared by their medians.
void Timed(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->MinTime(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
}

void BM_OpenWithOpenSaveGame(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        OpenSaveGame reader(g_project, Game());
        if (!reader.OpenFromFile(game)) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(game.scenes.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(g_project)));
}
BENCHMARK(BM_OpenWithOpenSaveGame)->Apply(Timed);

void BM_OpenBareTinyxml2(benchmark::State& state) {
    for (auto _ : state) {
        tinyxml2::XMLDocument doc;
        if (doc.LoadFile(g_project.c_str()) != tinyxml2::XML_SUCCESS) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(doc.RootElement());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(g_project)));
}
BENCHMARK(BM_OpenBareTinyxml2)->Apply(Timed);

// The attribute pre-scan alone, on the file already in memory: what a file the one-pass reader
// leaves to the tree pays before tinyxml2 parses it.
void BM_AttributePreScan(benchmark::State& state) {
    std::ifstream in(g_project, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state)
        if (AttributeCounter::MostOnOneElement(bytes) > AttributeCounter::kMostAttributes)
            state.SkipWithError("refused");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_AttributePreScan)->Apply(Timed);

// The safe save: print to memory, write a temporary file, fsync, rename, fsync the folder.
void BM_SaveWithOpenSaveGame(benchmark::State& state) {
    Game game;
    if (!OpenSaveGame(g_project, Game()).OpenFromFile(game)) state.SkipWithError("open failed");
    OpenSaveGame saver(g_folder + "/saved.jov", game);
    for (auto _ : state)
        if (!saver.SaveToFile()) state.SkipWithError("save failed");
}
BENCHMARK(BM_SaveWithOpenSaveGame)->Apply(Timed);

// The parts of a save: the text alone, and the safe write of a text already printed.
void BM_SavePrintOnly(benchmark::State& state) {
    Game game;
    if (!OpenSaveGame(g_project, Game()).OpenFromFile(game)) state.SkipWithError("open failed");
    for (auto _ : state) benchmark::DoNotOptimize(ProjectFileWriter::Print(game).size());
}
BENCHMARK(BM_SavePrintOnly)->Apply(Timed);

void BM_SaveWriteOnly(benchmark::State& state) {
    Game game;
    if (!OpenSaveGame(g_project, Game()).OpenFromFile(game)) state.SkipWithError("open failed");
    const std::string text = ProjectFileWriter::Print(game);
    for (auto _ : state)
        if (!SaveFileAtomically(g_folder + "/written.jov", text)) state.SkipWithError("write failed");
}
BENCHMARK(BM_SaveWriteOnly)->Apply(Timed);

void BM_SaveBarePrintOnly(benchmark::State& state) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(g_project.c_str()) != tinyxml2::XML_SUCCESS) state.SkipWithError("load failed");
    for (auto _ : state) {
        tinyxml2::XMLPrinter printer;
        doc.Print(&printer);
        benchmark::DoNotOptimize(printer.CStrSize());
    }
}
BENCHMARK(BM_SaveBarePrintOnly)->Apply(Timed);

void BareSave(const tinyxml2::XMLDocument& doc, const std::string& path, bool sync) {
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fwrite(printer.CStr(), 1, static_cast<size_t>(printer.CStrSize() - 1), f);
    std::fflush(f);
    if (sync) fsync(fileno(f));
    std::fclose(f);
}

void BM_SaveBareTinyxml2(benchmark::State& state) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(g_project.c_str()) != tinyxml2::XML_SUCCESS) state.SkipWithError("load failed");
    for (auto _ : state) BareSave(doc, g_folder + "/bare.jov", false);
}
BENCHMARK(BM_SaveBareTinyxml2)->Apply(Timed);

// The same with one fsync, to show what durability alone costs on this disk.
void BM_SaveBareTinyxml2Fsync(benchmark::State& state) {
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(g_project.c_str()) != tinyxml2::XML_SUCCESS) state.SkipWithError("load failed");
    for (auto _ : state) BareSave(doc, g_folder + "/bare.jov", true);
}
BENCHMARK(BM_SaveBareTinyxml2Fsync)->Apply(Timed);

// Hostile shapes that once made opening quadratic, by size: one element with n attributes (now
// refused by a linear first pass), one animation with n directions and n placements naming
// missing objects (read here; their scene load is in bench_runtime).
std::string HostileProject(const std::string& shape, int n) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n<Game><OVVersion Major=\"1\" Minor=\"0\" "
                      "Build=\"850\" Revision=\"4202\" /><Scenes><Scene nom=\"Un\" r=\"1\" v=\"1\" b=\"1\" titre=\"\"";
    if (shape == "attributes") {
        for (int i = 0; i < n; ++i) xml += " a" + std::to_string(i) + "=\"1\"";
        xml += " />";
    } else if (shape == "directions") {
        xml += "><Objets><Objet nom=\"Tourne\"><Animations><Animation typeNormal=\"true\">";
        for (int i = 0; i < n; ++i) xml += "<Direction Images=\"\" boucle=\"true\" tempsEntre=\"0.100000\" />";
        xml += "</Animation></Animations></Objet></Objets><Positions /></Scene>";
    } else {
        xml += "><Objets /><Positions>";
        for (int i = 0; i < n; ++i)
            xml += "<Objet nom=\"Absent" + std::to_string(i) + "\" x=\"0\" y=\"0\" direction=\"0\" animation=\"0\" plan=\"0\" />";
        xml += "</Positions></Scene>";
    }
    xml += "</Scenes></Game>\n";
    const std::string path = g_folder + "/" + shape + std::to_string(n) + ".jov";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(xml.data(), 1, xml.size(), f);
    std::fclose(f);
    return path;
}

void BM_OpenHostile(benchmark::State& state, const char* shape) {
    const std::string path = HostileProject(shape, static_cast<int>(state.range(0)));
    wxLogNull quiet;
    for (auto _ : state) {
        Game game;
        OpenSaveGame reader(path, Game());
        benchmark::DoNotOptimize(reader.OpenFromFile(game));
    }
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}
BENCHMARK_CAPTURE(BM_OpenHostile, attributes_on_one_element, "attributes")
    ->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenHostile, directions_of_one_animation, "directions")
    ->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OpenHostile, placements_of_missing_objects, "placements")
    ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same file read through the tree, as a file the one-pass reader does not take would be.
void BM_OpenThroughTree(benchmark::State& state) {
    std::ifstream in(g_project, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (auto _ : state) {
        Game game;
        std::string error;
        if (!ProjectFileReader::ReadThroughTree(bytes, game, error)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(game.scenes.data());
    }
}
BENCHMARK(BM_OpenThroughTree)->Apply(Timed);

// Peak memory: each operation runs in a fresh process (this program, re-executed), which reports
// the rise of its resident set from just before the operation to its high-water mark.
long long KiloBytes(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long long value = -1;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0) value = std::atoll(line + n);
    std::fclose(f);
    return value;
}

double CpuMilliseconds() {
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Runs one open in this fresh process and prints "<peak rise in KB> <CPU ms>".
int MeasureInChild(const char* mode, const std::string& path) {
    const long long before = KiloBytes("VmRSS:");
    const double start = CpuMilliseconds();
    if (std::strcmp(mode, "--peak-open") == 0) {
        Game game;
        if (!OpenSaveGame(path, Game()).OpenFromFile(game)) return 1;
        benchmark::DoNotOptimize(game.scenes.data());
    } else {
        tinyxml2::XMLDocument doc;
        if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) return 1;
        benchmark::DoNotOptimize(doc.RootElement());
    }
    const long long peak = KiloBytes("VmHWM:") - before;
    std::printf("%lld %.3f\n", peak, CpuMilliseconds() - start);
    return 0;
}

struct ChildFigures {
    double peakMegaBytes = -1;
    double cpuMilliseconds = -1;
};

ChildFigures MeasureFreshProcess(const char* mode) {
    ChildFigures figures;
    int fds[2];
    if (pipe(fds) != 0) return figures;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        execl("/proc/self/exe", "bench_project_file", mode, g_project.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    char text[128] = {};
    const ssize_t n = read(fds[0], text, sizeof text - 1);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long kb = 0;
    double ms = 0;
    if (n > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::sscanf(text, "%lld %lf", &kb, &ms) == 2) {
        figures.peakMegaBytes = static_cast<double>(kb) / 1024.0;
        figures.cpuMilliseconds = ms;
    }
    return figures;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// Each open once in a fresh process (five times, medians): the peak memory, and the CPU time
// with a cold heap, as when a project is opened in a program that has not held one yet.
void BM_FreshProcess(benchmark::State& state) {
    std::vector<double> openPeak, barePeak, openCpu, bareCpu;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) {
            const ChildFigures open = MeasureFreshProcess("--peak-open");
            const ChildFigures bare = MeasureFreshProcess("--peak-bare");
            if (open.peakMegaBytes < 0 || bare.peakMegaBytes < 0) state.SkipWithError("measurement failed");
            openPeak.push_back(open.peakMegaBytes);
            barePeak.push_back(bare.peakMegaBytes);
            openCpu.push_back(open.cpuMilliseconds);
            bareCpu.push_back(bare.cpuMilliseconds);
        }
    }
    const double op = Median(openPeak), bp = Median(barePeak), oc = Median(openCpu), bc = Median(bareCpu);
    state.counters["open_peak_MB"] = op;
    state.counters["bare_peak_MB"] = bp;
    state.counters["peak_ratio"] = bp > 0 ? op / bp : 0;
    state.counters["open_cold_ms"] = oc;
    state.counters["bare_cold_ms"] = bc;
    state.counters["cold_ratio"] = bc > 0 ? oc / bc : 0;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(g_project)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_FreshProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

// Prints the ratios the goals are stated in, from the medians, once all benchmarks have run: of
// wall-clock time, and of CPU time, which a busy machine disturbs less.
class RatioReporter : public MedianReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_name.function_name == "BM_FreshProcess")
                for (const char* name : {"peak_ratio", "cold_ratio"})
                    if (const auto c = run.counters.find(name); c != run.counters.end()) m_fresh[name] = c->second.value;
        MedianReporter::ReportRuns(runs);
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        Ratio("open / bare load", "BM_OpenWithOpenSaveGame", "BM_OpenBareTinyxml2", 1.0);
        Ratio("save / bare print+write", "BM_SaveWithOpenSaveGame", "BM_SaveBareTinyxml2", 1.0);
        Ratio("save / bare print+write+fsync", "BM_SaveWithOpenSaveGame", "BM_SaveBareTinyxml2Fsync", 1.0);
        Ratio("print / bare print", "BM_SavePrintOnly", "BM_SaveBarePrintOnly", 1.0);
        for (const auto& [name, value] : m_fresh)
            std::printf("%-30s %.2fx (goal <= 1.0x) %s\n",
                        name == "peak_ratio" ? "open peak memory / bare load" : "open cold cpu / bare load", value,
                        value <= 1.0 ? "met" : "MISSED");
    }

private:
    void Ratio(const char* what, const std::string& ours, const std::string& bare, double goal) {
        const Times* a = Median(ours);
        const Times* b = Median(bare);
        if (!a || !b || b->real <= 0 || b->cpu <= 0) return;
        const double real = a->real / b->real;
        const double cpu = a->cpu / b->cpu;
        std::printf("%-30s real %.2fx, cpu %.2fx (goal <= %.1fx) %s\n", what, real, cpu, goal,
                    real <= goal && cpu <= goal ? "met" : "MISSED");
    }

    std::map<std::string, double> m_fresh;
};

}  // namespace

int main(int argc, char** argv) {
    wxLog::EnableLogging(false);   // a failure shows as a skipped benchmark, not as log noise
    if (argc == 3 && (std::strcmp(argv[1], "--peak-open") == 0 || std::strcmp(argv[1], "--peak-bare") == 0))
        return MeasureInChild(argv[1], argv[2]);

    // The in-process runs compare warm heaps: freed memory stays in the process, so after its first
    // iteration neither side pays for fresh pages again, whatever the earlier benchmarks left.
    // BM_FreshProcess gives the cold figures.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);

    BigProjectSize size;
    if (!ProjectSizeOption(argc, argv, size)) return 1;
    if (!InitializeInterleaved(argc, argv)) return 1;
    MakeProject(size);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(g_folder, ignored);
    return 0;
}
