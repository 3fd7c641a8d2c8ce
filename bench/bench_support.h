#pragma once
// What several benchmarks share: a quiet log while they run, and percentiles of frame times.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "shell/log/log.h"

namespace bench_support {

// The game's log is off while a benchmark runs: writing it would be most of what is measured.
class QuietLog {
public:
    QuietLog() : previous_(A::enabled) { A::enabled = false; }
    ~QuietLog() { A::enabled = previous_; }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    bool previous_;
};

// The nearest-rank percentile (0 for no values).
inline double Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

} // namespace bench_support
