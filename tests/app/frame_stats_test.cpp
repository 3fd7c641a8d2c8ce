/*
 * Checks the percentile rule on plain lists, then feeds frames by hand and compares the starts of
 * the report lines, so the two together fix both the arithmetic and the grouping by level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame_stats.h"

namespace {

using app::FrameStats;

TEST(FrameStats, PercentilesAreNearestRank) {
    const std::vector<double> hundred = [] {
        std::vector<double> v;
        for (int i = 100; i >= 1; --i) v.push_back(i);  // unsorted on purpose
        return v;
    }();
    // Nearest rank returns a value from the list and never a mean of two: for {1, 2} at 50 the
    // rank is 0.5 * 2 = 1, so 1 and not 1.5. An empty list gives 0.
    struct Case {
        std::vector<double> values;
        double percent;
        double expected;
    };
    for (const Case& c : std::vector<Case>{
             {{}, 50, 0},
             {{7}, 99, 7},
             {{1, 2}, 50, 1},
             {{1, 2, 3}, 50, 2},
             {hundred, 50, 50},
             {hundred, 99, 99},
             {hundred, 100, 100},
             {hundred, 0, 1},
         })
        EXPECT_EQ(FrameStats::Percentile(c.values, c.percent), c.expected) << c.values.size() << " values, p" << c.percent;
}

TEST(FrameStats, EachLevelHasItsRowAndAReplayedLevelAddsToIt) {
    FrameStats stats;
    stats.AddFrame({0.010, 0.001, 1});  // before any level: boot
    stats.BeginLevel("Level01");
    stats.AddFrame({0.001, 0.002, 3});
    stats.BeginLevel("Level02");
    stats.AddFrame({0.004, 0.000, 2});
    stats.BeginLevel("Level01");
    stats.AddFrame({0.003, 0.002, 3});

    // The first number of a frame alone is the logic+physics time. The run holds 1, 3, 4 and 10
    // ms, so p50 is the second, 3 ms, and the steps are 1 + 3 + 2 + 3 = 9.
    const std::vector<std::string> lines = stats.Report();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].rfind("stats: level boot: 1 frames;", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("stats: level Level01: 2 frames; logic+physics p50 1.000 ms, p99 3.000 ms, max 3.000 ms;", 0), 0u)
        << lines[1];
    EXPECT_NE(lines[1].find("; 6 physics steps;"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].rfind("stats: level Level02: 1 frames;", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3].rfind("stats: run: 4 frames; logic+physics p50 3.000 ms, p99 10.000 ms, max 10.000 ms;", 0), 0u)
        << lines[3];
    EXPECT_NE(lines[3].find("; 9 physics steps; peak RSS "), std::string::npos) << lines[3];
}

} // namespace
