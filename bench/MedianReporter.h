#pragma once
// For the benchmarks whose goal is a ratio of two medians: the console reporter keeping each
// benchmark's median times, and the start that interleaves the repetitions.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class MedianReporter : public benchmark::ConsoleReporter {
public:
    // Wall-clock time, and CPU time, which a busy machine disturbs less.
    struct Times {
        double real;
        double cpu;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                m_medians[run.run_name.function_name] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        ConsoleReporter::ReportRuns(runs);
    }

protected:
    // Null until the benchmark's median has been reported.
    const Times* Median(const std::string& function) const {
        const auto found = m_medians.find(function);
        return found == m_medians.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Times> m_medians;
};

// benchmark::Initialize with the repetitions interleaved unless told otherwise, so a burst of load
// hits both sides. False when the command line holds an argument it does not know.
inline bool InitializeInterleaved(int argc, char** argv) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    return !benchmark::ReportUnrecognizedArguments(count, args.data());
}
