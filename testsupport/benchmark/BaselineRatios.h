#pragma once

// The main of a benchmark program that reports each measured path beside its baseline from
// the same run: every benchmark is repeated (5 times unless --benchmark_repetitions says
// otherwise, the repetitions of all benchmarks in a random order), and each path's median time
// is divided by its baseline's median time. The
// machine's load average is printed with the ratios: the figures of a loaded machine are
// only comparable with the baseline measured beside them.
//
//     OMBREL_BENCHMARK_MAIN({"BM_Decode", "BM_Memcpy", 25.0}, ...)

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace OmbrelBenchmark {

// A path, the baseline it is measured against, and the ratio it should stay at or under; a
// target of 0 shows a path for comparison only (how a path was measured before it changed).
struct Ratio
{
    const char* path;
    const char* baseline;
    double target;
};

// Prints as the console reporter does and keeps each benchmark's median time in seconds
// (real time for benchmarks that measure real or manual time, else CPU time).
class MedianCollector : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") {
                continue;
            }
            const double time =
                run.run_name.time_type.empty() ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
            medians[run.run_name.function_name] = time / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    std::map<std::string, double> medians;
};

inline std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    file >> one >> five >> fifteen;
    return file ? one + " " + five + " " + fifteen : std::string("unknown");
}

inline bool hasArgument(int argc, char** argv, const char* prefix)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], prefix, std::strlen(prefix)) == 0) {
            return true;
        }
    }
    return false;
}

// Runs the benchmarks and prints the ratios; non-zero only for bad arguments.
inline int runWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios)
{
    static char repetitions[] = "--benchmark_repetitions=5";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    // The repetitions of all benchmarks run in a random order, so that a change of the
    // machine's load falls on paths and baselines alike.
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    if (!hasArgument(argc, argv, "--benchmark_repetitions")) {
        arguments.push_back(repetitions);
    }
    if (!hasArgument(argc, argv, "--benchmark_report_aggregates_only")) {
        arguments.push_back(aggregatesOnly);
    }
    if (!hasArgument(argc, argv, "--benchmark_enable_random_interleaving")) {
        arguments.push_back(interleaved);
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    const std::string loadBefore = loadAverage();
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    std::printf("\nMedians of the repetitions; load average before %s, after %s\n", loadBefore.c_str(),
                loadAverage().c_str());
    std::printf("%-32s %-24s %14s %14s %8s %8s\n", "path", "baseline", "path (ns)", "baseline (ns)", "ratio",
                "target");
    for (const Ratio& ratio : ratios) {
        const auto path = collector.medians.find(ratio.path);
        const auto baseline = collector.medians.find(ratio.baseline);
        if (path == collector.medians.end() || baseline == collector.medians.end() || baseline->second <= 0) {
            continue; // filtered out of this run
        }
        const double value = path->second / baseline->second;
        std::printf("%-32s %-24s %14.1f %14.1f %7.2fx ", ratio.path, ratio.baseline, path->second * 1e9,
                    baseline->second * 1e9, value);
        if (ratio.target > 0) {
            std::printf("%7.2fx %s\n", ratio.target, value <= ratio.target ? "" : "over the target");
        } else {
            std::printf("%8s for comparison\n", "-");
        }
    }
    return 0;
}

} // namespace OmbrelBenchmark

#define OMBREL_BENCHMARK_MAIN(...)                                                                           \
    int main(int argc, char** argv)                                                                          \
    {                                                                                                        \
        return OmbrelBenchmark::runWithRatios(argc, argv, {__VA_ARGS__});                                    \
    }
