/*
 * Parses argument lists directly, without starting the game: one test reads back each accepted
 * value, the other feeds lists that must throw std::invalid_argument.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

TEST(Options, ReadsEveryOption) {
    auto o = app::ParseOptions({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--seed", "7", "--clear"});
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.seed, 7u);
    EXPECT_TRUE(o.clear);

    // Split over several calls because some options exclude each other: --record, --replay and
    // --autoplay may not be combined.
    auto runs = app::ParseOptions({"--replay", "in.jsonl", "--screenshot", "out.png", "--at-frame", "60"});
    EXPECT_EQ(runs.replay, "in.jsonl");
    EXPECT_EQ(runs.screenshot, "out.png");
    EXPECT_EQ(runs.atFrame, 60);
    EXPECT_EQ(app::ParseOptions({"--record", "r.jsonl"}).record, "r.jsonl");
    EXPECT_EQ(app::ParseOptions({"--level", "3"}).level, 3);
    // An absent level stays empty instead of becoming 0, which is itself a valid level index.
    EXPECT_FALSE(app::ParseOptions({}).level.has_value());
    EXPECT_EQ(app::ParseOptions({"--location", "2"}).location, 2);
    EXPECT_EQ(app::ParseOptions({"--language", "jp"}).language, "jp");

    auto autoplay = app::ParseOptions({"--autoplay", "--levels", "2", "--level", "4"});
    EXPECT_TRUE(autoplay.autoplay);
    EXPECT_EQ(autoplay.levels, 2);
    EXPECT_FALSE(app::ParseOptions({"--autoplay"}).levels.has_value());
}

TEST(Options, RejectsBadInput) {
    // Besides missing or malformed values, this covers rules between options: --screenshot and
    // --at-frame need each other, and --levels needs --autoplay. Ranges are tested just outside
    // their ends, as with frame 0 and 216001. Language codes must match exactly: "jp" is accepted
    // above, "ja" is not.
    const std::vector<std::vector<std::string>> bad = {
        {"--nope"}, {"--frames"}, {"--frames", "12x"}, {"--frames", "-1"}, {"--seed", "abc"}, {"--data-dir"},
        {"--record"}, {"--replay"}, {"--screenshot", "a.png"}, {"--at-frame", "3"},
        {"--screenshot", "a.png", "--at-frame", "0"}, {"--screenshot", "a.png", "--at-frame", "216001"},
        {"--record", "a", "--replay", "b"},
        {"--level"}, {"--level", "-1"}, {"--level", "two"}, {"--location", "-1"}, {"--location"},
        {"--levels", "2"}, {"--autoplay", "--levels", "0"}, {"--autoplay", "--levels"},
        {"--autoplay", "--replay", "r.jsonl"}, {"--autoplay", "--record", "r.jsonl"},
        {"--language"}, {"--language", "ja"}, {"--language", "es"}, {"--language", "AR"},
    };
    for (const auto& args : bad)
        EXPECT_THROW(app::ParseOptions(args), std::invalid_argument) << args[0];
}

} // namespace
