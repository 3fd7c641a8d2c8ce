/*
 * Checks that the generator is repeatable from its seed and that its floats, ranges and sphere
 * points keep their limits and distribution. The tests work from fixed seeds, so the statistical
 * bounds give the same answer on every run and don't fail by chance. Draw advances the generator
 * it is given, so two sequences match only if both generators start at the same position.
 */
#include "platform/math/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {
namespace {

std::vector<std::uint32_t> Draw(Random& random, int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i) values.push_back(random.NextUint32());
    return values;
}

TEST(Random, SameSeedSameSequence) {
    Random a(1234), b(1234), c(1235);
    const std::vector<std::uint32_t> first = Draw(a, 8);
    EXPECT_EQ(first, Draw(b, 8));
    EXPECT_NE(first, Draw(c, 8));
    EXPECT_EQ(a.Seed(), 1234u);

    // Eight values have already been drawn from a, so matching first again shows that Reseed
    // rewinds the state as well as storing the seed.
    a.Reseed(1234);
    EXPECT_EQ(Draw(a, 8), first);
    a.Reseed(99);
    EXPECT_EQ(a.Seed(), 99u);
}

TEST(Random, SequenceIsPinnedAcrossBuilds) {
    // Recorded replays and level solutions carry only the seed: these numbers must never change.
    Random random(42);
    const std::vector<std::uint32_t> expected = {0x69E85A2Au, 0xF843FAD0u, 0x0105185Fu, 0x8A1F1EA6u};
    EXPECT_EQ(Draw(random, 4), expected);
    Random zero(0);
    EXPECT_EQ(Draw(zero, 2), (std::vector<std::uint32_t>{0xDEC9045Du, 0x9A089D75u}));
}

TEST(Random, ValueCoversZeroToOneInclusive) {
    // The mapping reaches both ends exactly and is evenly spaced.
    EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
    // The low eight bits don't count: 0xFF gives 0 like 0 does, and 0xFFFFFF00 gives 1. The upper
    // 24 bits are divided by 16777215, so 0x80000000 becomes 8388608 / 16777215, just above one
    // half.
    EXPECT_EQ(Random::UnitFromBits(0xFF), 0.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(Random::UnitFromBits(0xFFFFFF00u), 1.0f);
    EXPECT_LT(Random::UnitFromBits(0xFFFFFE00u), 1.0f);
    EXPECT_FLOAT_EQ(Random::UnitFromBits(0x80000000u), 8388608.0f / 16777215.0f);

    Random random(7);
    float lowest = 1, highest = 0, sum = 0;
    const int draws = 100000;
    for (int i = 0; i < draws; ++i) {
        const float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        sum += v;
    }
    EXPECT_LT(lowest, 1e-3f);
    EXPECT_GT(highest, 1.0f - 1e-3f);
    EXPECT_NEAR(sum / draws, 0.5f, 0.01f);
}

TEST(Random, IntegerRangeExcludesMax) {
    Random random(3);
    std::vector<int> counts(5, 0);
    for (int i = 0; i < 5000; ++i) {
        const int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        // Shifts -2..2 to the indexes 0..4. The asserts above must come first, since they stop the
        // test before a bad value could index outside counts.
        ++counts[v + 2];
    }
    // 5000 draws over five values average 1000 each, so 800 leaves room for chance but catches a
    // value that is favoured or starved.
    for (int count : counts) EXPECT_GT(count, 800);

    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(5, 6), 5);
    // The widest span neither overflows nor leaves the range.
    const int min = std::numeric_limits<int>::min(), max = std::numeric_limits<int>::max();
    for (int i = 0; i < 100; ++i) {
        // max - min is 2^32 - 1 here, which does not fit in an int.
        const int v = random.Range(min, max);
        EXPECT_LT(v, max);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    Random random(11);
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        // Reversed ends are accepted for floats and cover the same interval, unlike the integer
        // overload.
        const float reversed = random.Range(3.0f, 2.0f);
        ASSERT_GE(reversed, 2.0f);
        ASSERT_LE(reversed, 3.0f);
    }
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

TEST(Random, SpherePoints) {
    Random random(5);
    Vector3 sumInside, sumOn;
    float sumRadius = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const Vector3 inside = random.InsideUnitSphere();
        ASSERT_LE(inside.SqrMagnitude(), 1.0f);
        sumInside += inside;
        sumRadius += inside.Magnitude();
        const Vector3 on = random.OnUnitSphere();
        ASSERT_NEAR(on.Magnitude(), 1.0f, 1e-5f);
        sumOn += on;
        ASSERT_LE(random.InsideUnitCircle().SqrMagnitude(), 1.0f);
    }
    // Uniform by volume: centred, and the mean radius of a solid ball is 3/4.
    EXPECT_LT((sumInside / draws).Magnitude(), 0.02f);
    EXPECT_NEAR(sumRadius / draws, 0.75f, 0.01f);
    EXPECT_LT((sumOn / draws).Magnitude(), 0.03f);
}

TEST(Random, SharedInstanceIsOneObject) {
    Random& shared = Random::Shared();
    EXPECT_EQ(&shared, &Random::Shared());
    // The shared generator keeps its state between callers, so it is reseeded before being
    // compared with a fresh one.
    shared.Reseed(77);
    Random local(77);
    EXPECT_EQ(Draw(shared, 3), Draw(local, 3));
}

} // namespace
} // namespace platform
