// The console report, then each run's games a second (counter "games_per_s") against a goal;
// a self-play benchmark's main.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

// ReportRuns gathers the rates as benchmarks finish, and Finalize prints them against the goal
// after the last one.
class GamesPerSecondReporter : public benchmark::ConsoleReporter {
public:
    explicit GamesPerSecondReporter(double goal) : m_goal(goal) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto it = run.counters.find("games_per_s");
            if (run.error_occurred || it == run.counters.end()) continue;
            // Runs that share a name share one entry, and the last rate stays.
            m_rates[run.benchmark_name()] = it->second.value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nGames a second by processor time (goal at least %.0f):\n", m_goal);
        // The unrounded rate is compared: with a goal of 500, 499.6 prints as 500 but is not met.
        for (const auto& [name, rate] : m_rates)
            std::printf("  %-32s %9.0f   %s\n", name.c_str(), rate, rate >= m_goal ? "met" : "NOT MET");
    }

private:
    double m_goal;
    std::map<std::string, double> m_rates;
};

// Returns 1 for arguments the library does not know, before anything runs. A missed goal is only
// printed and still returns 0.
inline int RunGamesPerSecondBenchmarks(int argc, char** argv, double goal) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GamesPerSecondReporter reporter(goal);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
