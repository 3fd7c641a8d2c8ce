// NonrecurringRandom's passes and MathKvant's segment and range helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "level/utils/math_kvant.h"
#include "level/utils/nonrecurring_random.h"
#include "platform/log/capture.h"
#include "platform/math/random.h"

namespace Corvane {
namespace {

using platform::Vector2;
using platform::Vector3;

// Checks a random source that avoids repeats and a set of helpers for segments, angles and number
// ranges. The source draws from a list that is refilled as soon as it runs empty, and the tests
// look into that list through Remaining. Tests that draw from longer ranges reseed the shared
// generator first, so that their runs can be repeated. Sorted lets them compare a pass whatever
// its order. The maths tests compare single calls with values worked out by hand.
std::vector<int> Sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Leaving out the last number on a refill would leave nothing to draw here, so a range of one
// number has to be an exception.
TEST(NonrecurringRandomTest, SingleNumberRangeAlwaysGivesIt) {
    NonrecurringRandom random(0, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(random.GetRandomNumber(), 0);
}

// After the first pass each refill lacks the number just drawn and so holds only the other one: 0,
// 1, then {0}, then {1}, and so on.
TEST(NonrecurringRandomTest, TwoNumbersAlternateAcrossRefills) {
    platform::Random::Shared().Reseed(7);
    NonrecurringRandom random(0, 1);
    int last = random.GetRandomNumber();
    for (int i = 0; i < 20; ++i) {
        const int next = random.GetRandomNumber();
        EXPECT_NE(next, last) << "draw " << i;
        last = next;
    }
}

TEST(NonrecurringRandomTest, EveryNumberOncePerPassAndNoRepeatAtTheSeam) {
    platform::Random::Shared().Reseed(11);
    NonrecurringRandom random(0, 4);
    std::vector<int> pass;
    // The fifth draw empties the list and refills it at once, so Remaining below already shows the
    // second pass.
    for (int i = 0; i < 5; ++i) pass.push_back(random.GetRandomNumber());
    EXPECT_EQ(Sorted(pass), (std::vector<int>{0, 1, 2, 3, 4}));
    // The refilled pass lacks the last number.
    std::vector<int> expected{0, 1, 2, 3, 4};
    expected.erase(std::find(expected.begin(), expected.end(), pass.back()));
    EXPECT_EQ(random.Remaining(), expected);
}

// The range 1..5 removes by position: after a 3 the 4 is left out, after a 5 nothing.
TEST(NonrecurringRandomTest, RangeFromOneRemovesTheNumberAfterTheLast) {
    struct Case {
        int last;
        std::vector<int> nextPass;
    };
    // The last number serves as an index into 1, 2, 3, 4, 5: index 3 holds the 4, index 1 holds
    // the 2, and index 5 lies past the end, so that list stays whole.
    for (const Case& c : {Case{3, {1, 2, 3, 5}}, Case{5, {1, 2, 3, 4, 5}}, Case{1, {1, 3, 4, 5}}}) {
        platform::Random::Shared().Reseed(1);
        NonrecurringRandom random(1, 5);
        // Draw until a pass ends with the wanted number (a draw from a one-number list ends it).
        bool found = false;
        for (int draw = 0; draw < 2000 && !found; ++draw) {
            // Has to be read before the draw, because drawing the last number refills the list and
            // the size of 1 would be lost.
            const bool endsPass = random.Remaining().size() == 1;
            // The draw stands to the left of &&, so each round draws a number whether or not it
            // ends a pass.
            found = random.GetRandomNumber() == c.last && endsPass;
        }
        ASSERT_TRUE(found);
        EXPECT_EQ(random.Remaining(), c.nextPass) << "after a pass ending with " << c.last;
    }
}

TEST(MathKvantTest, PointsOnSegment) {
    struct Case {
        float step;
        std::vector<float> xs;
    };
    // The start is included and the far end is not: on a segment of length 1 a step of 0.3 gives
    // four points, while a step of 1 gives only the start.
    for (const Case& c : {Case{0.3f, {0.0f, 0.3f, 0.6f, 0.9f}}, Case{1.0f, {0.0f}}, Case{2.0f, {0.0f}}}) {
        std::vector<Vector3> points{{9, 9, 9}};  // appended to, not replaced
        const int added = MathKvant::GetArrPointsOnSegment(points, {0, 0, 0}, {1, 0, 0}, c.step);
        ASSERT_EQ(added, static_cast<int>(c.xs.size())) << "step " << c.step;
        ASSERT_EQ(points.size(), c.xs.size() + 1);
        for (std::size_t i = 0; i < c.xs.size(); ++i) EXPECT_NEAR(points[i + 1].x, c.xs[i], 1e-5f);
    }
}

TEST(MathKvantTest, BadStepOrEmptySegmentAddsNothing) {
    platform::console::LogCapture log;
    std::vector<Vector3> points;
    EXPECT_EQ(MathKvant::GetArrPointsOnSegment(points, {0, 0, 0}, {1, 0, 0}, 0.0f), 0);
    EXPECT_EQ(MathKvant::GetArrPointsOnSegment(points, {1, 1, 1}, {1, 1, 1}, 0.5f), 0);
    EXPECT_TRUE(points.empty());
    // A single message for two refused calls: the zero step is logged, the segment without length
    // is not.
    EXPECT_EQ(log.Messages(platform::LogKind::Log),
              std::vector<std::string>{"ERROR: GetArrPointsOnSegment step must be more than 0!"});
}

TEST(MathKvantTest, PointAtDistanceIsNotClamped) {
    // The segment is 2 long and the distance 3, so the point lies 1 past the end, at y = 3. The
    // next line has no direction to follow and stays at the start.
    EXPECT_EQ(MathKvant::GetPointOnSegment(Vector3{1, 0, 0}, Vector3{1, 2, 0}, 3.0f), (Vector3{1, 3, 0}));
    EXPECT_EQ(MathKvant::GetPointOnSegment(Vector3{1, 0, 0}, Vector3{1, 0, 0}, 3.0f), (Vector3{1, 0, 0}));
    EXPECT_EQ(MathKvant::GetPointOnSegment(0, 0, 4, 0, 1.0f), (Vector2{1, 0}));
    EXPECT_EQ(MathKvant::GetPointOnSegment(2, 2, 2, 2, 1.0f), (Vector2{2, 2}));
}

TEST(MathKvantTest, AngleAndRangeMaps) {
    // The angle is measured at the middle point and in radians: acos(0) is a right angle.
    EXPECT_NEAR(MathKvant::GetAngleFrom3Points({1, 0}, {0, 0}, {0, 1}), std::acos(0.0f), 1e-6f);
    // 5 in 0..10 is halfway: both maps agree, with or without the clamp.
    EXPECT_FLOAT_EQ(MathKvant::GetAnalogNumOnOtherMassive_HightHight({0, 10}, 5, {100, 200}, false), 150.0f);
    EXPECT_FLOAT_EQ(MathKvant::GetAnalogNumOnOtherMassive_HightLow({0, 10}, 5, {100, 200}, false), 150.0f);
    // 20 lies at twice the length of 0..10, so without the clamp the result is 100 + 2 * 100 =
    // 300; with it the result stops at 200.
    EXPECT_FLOAT_EQ(MathKvant::GetAnalogNumOnOtherMassive_HightHight({0, 10}, 20, {100, 200}, false), 300.0f);
    EXPECT_FLOAT_EQ(MathKvant::GetAnalogNumOnOtherMassive_HightHight({0, 10}, 20, {100, 200}, true), 200.0f);
    // An empty first range divides by zero without trapping.
    EXPECT_FALSE(std::isfinite(MathKvant::GetAnalogNumOnOtherMassive_HightHight({3, 3}, 4, {0, 1}, false)));
}

} // namespace
} // namespace Corvane
