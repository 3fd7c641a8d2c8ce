#pragma once
// A console reporter that also keeps the fastest repetition of each benchmark (the one least
// disturbed by a shared machine), by name without its arguments, in the benchmark's unit.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace bench_support {

class BestOf : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> best;
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            std::string name = run.benchmark_name();
            name = name.substr(0, name.find('/'));
            const double value = run.GetAdjustedRealTime();
            auto [it, added] = best.emplace(name, value);
            if (!added) it->second = std::min(it->second, value);
        }
    }
};

} // namespace bench_support
