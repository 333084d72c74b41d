// The console report, then each figure's fastest CPU time as a multiple of a yardstick's (one
// full-frame memcpy), with the goal beside the figures that have one.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string yardstick, std::map<std::string, double> goals)
        : m_yardstick(std::move(yardstick)), m_goals(std::move(goals)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration;
            if (run.error_occurred || !(single || run.aggregate_name == "min")) continue;
            const double seconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            auto [it, added] = m_seconds.emplace(run.run_name.function_name, seconds);
            if (!added) it->second = std::min(it->second, seconds);
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        auto copy = m_seconds.find(m_yardstick);
        if (copy == m_seconds.end() || copy->second <= 0) return;
        std::printf("\nCPU time as a multiple of one full-frame memcpy (%.1f us):\n", copy->second * 1e6);
        for (const auto& [name, seconds] : m_seconds) {
            if (name == copy->first) continue;
            auto goal = m_goals.find(name);
            std::printf("  %-32s %6.2fx", name.c_str(), seconds / copy->second);
            if (goal != m_goals.end())
                std::printf("   goal at most %.0fx: %s", goal->second,
                            seconds / copy->second <= goal->second ? "met" : "NOT MET");
            std::printf("\n");
        }
    }

private:
    std::string m_yardstick;
    std::map<std::string, double> m_goals;
    std::map<std::string, double> m_seconds;
};

// Fifteen short runs each; the fastest is the figure least disturbed by other work on the machine.
// The smoke check (DRAVO_BENCH_SMOKE set) runs each once, briefly.
inline void RepeatedRuns(benchmark::internal::Benchmark* b) {
    const bool smoke = std::getenv("DRAVO_BENCH_SMOKE") != nullptr;
    b->Repetitions(smoke ? 1 : 15)
        ->MinTime(smoke ? 0.001 : 0.1)
        ->DisplayAggregatesOnly(true)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

// The table benchmarks' yardstick: one plain memcpy of an 800x600 frame of 32-bit pixels.
inline void BM_FullFrameMemcpy(benchmark::State& state) {
    constexpr size_t kFrameBytes = size_t(800) * 600 * 4;
    std::vector<uint8_t> target(kFrameBytes), source(kFrameBytes, 0x5A);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), kFrameBytes);
        benchmark::ClobberMemory();
    }
}

// A table benchmark's main: every figure reported as a multiple of BM_FullFrameMemcpy, with the
// goals beside the figures that have one.
inline int RunFrameRatioBenchmarks(int argc, char** argv, std::map<std::string, double> goals = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter("BM_FullFrameMemcpy", std::move(goals));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
