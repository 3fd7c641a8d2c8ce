/*
 * Sorts frame costs into one row per level name and turns the rows into printable lines.
 * BeginLevel chooses the row, AddFrame appends to it through Current, and Report formats each row,
 * then pools their samples for a closing run line. Samples are kept one by one, so memory grows
 * with the frames run.
 */
#include "app/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <sys/resource.h>

namespace app {

void FrameStats::BeginLevel(const std::string& name) {
    // Must come before current_ moves, since it closes the row being left. With no rows yet,
    // levels_[0] would be out of range.
    if (!levels_.empty()) levels_[current_].peakRssKb = PeakRssKb();
    for (std::size_t i = 0; i < levels_.size(); ++i)
        if (levels_[i].name == name) {
            current_ = i;
            return;
        }
    levels_.push_back({name, {}, {}, 0, 0});
    current_ = levels_.size() - 1;
}

FrameStats::Level& FrameStats::Current() {
    // Frames added before any BeginLevel call need a row to land in; this one makes current_ a
    // valid index.
    if (levels_.empty()) BeginLevel("boot");
    return levels_[current_];
}

void FrameStats::AddFrame(const FrameCost& cost) {
    Level& level = Current();
    level.logic.push_back(cost.logicSeconds);
    level.render.push_back(cost.renderSeconds);
    level.physicsSteps += cost.physicsSteps;
    level.peakRssKb = PeakRssKb();
}

double FrameStats::Percentile(std::vector<double> values, double percent) {
    if (values.empty()) return 0;
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(values.size())));
    // For 10 values, percent 99 gives rank 10 and index 9, the largest. Percent 0 gives rank 0,
    // which the clamp lifts to 1 so the subtraction cannot wrap.
    const std::size_t index = std::clamp<std::size_t>(rank, 1, values.size()) - 1;
    // Reorders the values, hence the by-value parameter: the caller's samples keep their frame
    // order.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

std::string FrameStats::Line(const std::string& name, const std::vector<double>& logic, const std::vector<double>& render,
                             long physicsSteps, long peakRssKb) {
    auto ms = [](double seconds) { return seconds * 1000.0; };
    const double logicMax = logic.empty() ? 0 : *std::max_element(logic.begin(), logic.end());
    const double renderMax = render.empty() ? 0 : *std::max_element(render.begin(), render.end());
    char text[512];
    std::snprintf(text, sizeof text,
                  "stats: %s: %zu frames; logic+physics p50 %.3f ms, p99 %.3f ms, max %.3f ms; render p50 %.3f ms, "
                  "p99 %.3f ms, max %.3f ms; %ld physics steps; peak RSS %.1f MB",
                  name.c_str(), logic.size(), ms(Percentile(logic, 50)), ms(Percentile(logic, 99)), ms(logicMax),
                  ms(Percentile(render, 50)), ms(Percentile(render, 99)), ms(renderMax), physicsSteps,
                  static_cast<double>(peakRssKb) / 1024.0);
    return text;
}

std::vector<std::string> FrameStats::Report() const {
    std::vector<std::string> lines;
    std::vector<double> logic;
    std::vector<double> render;
    long steps = 0;
    long peak = 0;
    for (const Level& level : levels_) {
        lines.push_back(Line("level " + level.name, level.logic, level.render, level.physicsSteps, level.peakRssKb));
        logic.insert(logic.end(), level.logic.begin(), level.logic.end());
        render.insert(render.end(), level.render.begin(), level.render.end());
        steps += level.physicsSteps;
        peak = std::max(peak, level.peakRssKb);
    }
    // Percentiles cannot be combined from the levels' own, so the run's are taken from the pooled
    // samples.
    lines.push_back(Line("run", logic, render, steps, std::max(peak, PeakRssKb())));
    return lines;
}

long PeakRssKb() {
    rusage usage{};
    if (::getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return usage.ru_maxrss;  // kB on Linux
}

} // namespace app
