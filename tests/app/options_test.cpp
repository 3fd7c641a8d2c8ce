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
}

TEST(Options, RejectsBadInput) {
    const std::vector<std::vector<std::string>> bad = {
        {"--nope"}, {"--frames"}, {"--frames", "12x"}, {"--frames", "-1"}, {"--seed", "abc"}, {"--data-dir"},
    };
    for (const auto& args : bad)
        EXPECT_THROW(app::ParseOptions(args), std::invalid_argument) << args[0];
}

} // namespace
