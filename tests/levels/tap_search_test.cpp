// The finder keeps the middle of the widest working window, and a win over an advance.
#include <gtest/gtest.h>

#include "tap_search.h"

namespace {

using finder::Grade;

std::vector<finder::GradedTap> Sweep(const std::string& marks) {
    // One letter a frame, two frames apart: . lost, a advanced, w won.
    std::vector<finder::GradedTap> taps;
    long frame = 10;
    for (char mark : marks) {
        taps.push_back({frame, mark == 'w' ? Grade::Won : mark == 'a' ? Grade::Advanced : Grade::Lost});
        frame += 2;
    }
    return taps;
}

TEST(TapSearch, PicksTheMiddleOfTheWidestWindow) {
    struct Case {
        const char* marks;
        long frame;
        Grade grade;
        int run;
    };
    const Case cases[] = {
        {"..aa.aaaaa..", 24, Grade::Advanced, 5},  // the wider of two windows
        {"aaaaaaw.....", 22, Grade::Won, 1},       // a single win beats a wide advance
        {".wwaww.", 12, Grade::Won, 2},            // of equal windows, the earlier
        {"aaaa", 12, Grade::Advanced, 4},          // an even run takes the earlier middle
    };
    for (const Case& c : cases) {
        const auto pick = finder::PickTap(Sweep(c.marks));
        ASSERT_TRUE(pick) << c.marks;
        EXPECT_EQ(pick->frame, c.frame) << c.marks;
        EXPECT_EQ(pick->grade, c.grade) << c.marks;
        EXPECT_EQ(pick->runLength, c.run) << c.marks;
    }
}

TEST(TapSearch, NothingWhenNoFrameWorks) {
    EXPECT_FALSE(finder::PickTap(Sweep("......")));
    EXPECT_FALSE(finder::PickTap({}));
}

} // namespace
