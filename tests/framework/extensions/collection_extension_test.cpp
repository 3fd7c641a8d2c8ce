/*
 * Runs the same vector operations through two sets of helpers, the functions reached as ext and
 * the static ones of ArrayEx, and pins where they agree and where they part. In both, an empty
 * vector gives no value and an index out of range leaves the contents alone. Pops, swaps and edits
 * change the caller's vector in place, so the tests check the vector as well as the result.
 * GetRandom spreads its picks differently in the two sets.
 */
#include "framework/extensions/array_ex.h"
#include "framework/extensions/list_extension.h"

#include "platform/math/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

namespace {

namespace ext = Kivhold::Extensions;
using Corvane::ArrayEx;

class CollectionTest : public testing::Test {
protected:
    // gtest calls this before each test, so the shared generator starts from the same state
    // whatever ran earlier.
    void SetUp() override { platform::Random::Shared().Reseed(7); }
};

TEST_F(CollectionTest, EmptyAndOutOfRangeGiveNothing) {
    std::vector<int> empty;
    EXPECT_EQ(ext::First(empty), std::nullopt);
    EXPECT_EQ(ext::Last(empty), std::nullopt);
    EXPECT_EQ(ext::PopFirst(empty), std::nullopt);
    EXPECT_EQ(ext::PopLast(empty), std::nullopt);
    EXPECT_EQ(ext::GetRandom(empty), std::nullopt);
    EXPECT_EQ(ext::PopRandom(empty), std::nullopt);
    EXPECT_EQ(ArrayEx::First(empty), std::nullopt);
    EXPECT_EQ(ArrayEx::PopLast(empty), std::nullopt);
    EXPECT_EQ(ArrayEx::GetRandom(empty), std::nullopt);
    EXPECT_EQ(ArrayEx::PopRandom(empty), std::nullopt);

    std::vector<int> list{1, 2, 3};
    // Index 3 equals the size, so it is the first one past the end.
    EXPECT_EQ(ext::Pop(list, 3), std::nullopt);
    EXPECT_EQ(ext::Pop(list, -1), std::nullopt);
    EXPECT_EQ(ArrayEx::Pop(list, 5), std::nullopt);
    EXPECT_EQ(list, (std::vector{1, 2, 3}));

    // Elements that can be null come back as themselves.
    std::vector<std::shared_ptr<int>> pointers;
    // An empty std::optional compares unequal to nullptr, so these checks pass only when a null
    // pointer itself comes back. For such element types a caller can't tell an empty vector from a
    // stored null.
    EXPECT_EQ(ext::First(pointers), nullptr);
    EXPECT_EQ(ArrayEx::GetRandom(pointers), nullptr);
}

TEST_F(CollectionTest, PopsRemoveWhatTheyReturn) {
    struct Case {
        const char* name;
        std::function<std::optional<int>(std::vector<int>&)> pop;
        int value;
        std::vector<int> rest;
    };
    const Case cases[] = {
        {"list first", [](auto& v) { return ext::PopFirst(v); }, 1, {2, 3, 4}},
        {"list last", [](auto& v) { return ext::PopLast(v); }, 4, {1, 2, 3}},
        {"list at", [](auto& v) { return ext::Pop(v, 2); }, 3, {1, 2, 4}},
        {"array first", [](auto& v) { return ArrayEx::PopFirst(v); }, 1, {2, 3, 4}},
        {"array last", [](auto& v) { return ArrayEx::PopLast(v); }, 4, {1, 2, 3}},
        {"array at", [](auto& v) { return ArrayEx::Pop(v, 1); }, 2, {1, 3, 4}},
    };
    for (const Case& c : cases) {
        // Rebuilt for each case because the pop shortens it.
        std::vector<int> values{1, 2, 3, 4};
        EXPECT_EQ(c.pop(values), c.value) << c.name;
        EXPECT_EQ(values, c.rest) << c.name;
    }
}

TEST_F(CollectionTest, OneElementIsAlwaysThePick) {
    const std::vector<int> one{42};
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ArrayEx::GetRandom(one), 42);
        EXPECT_EQ(ext::GetRandom(one), 42);
    }
}

TEST_F(CollectionTest, ListPicksFavourInnerElementsArrayPicksAreUniform) {
    constexpr int kDraws = 30000;
    const std::vector<int> values{0, 1, 2};
    std::array<int, 3> list{}, array{};
    for (int i = 0; i < kDraws; ++i) {
        ++list[*ext::GetRandom(values)];
        ++array[*ArrayEx::GetRandom(values)];
    }
    // The end elements get half the share of the middle one, as when a uniform number in 0..2 is
    // rounded to the nearest index: 0.5 of 2 is 0.25, 1 of 2 is 0.50. With 30000 draws the
    // standard deviation is below 0.003, so 0.015 leaves over five of them as slack.
    EXPECT_NEAR(list[0] / double(kDraws), 0.25, 0.015);
    EXPECT_NEAR(list[1] / double(kDraws), 0.50, 0.015);
    for (int count : array) EXPECT_NEAR(count / double(kDraws), 1.0 / 3, 0.015);
}

TEST_F(CollectionTest, ShufflesPermute) {
    std::vector<int> sorted(10);
    std::iota(sorted.begin(), sorted.end(), 0);
    for (int round = 0; round < 20; ++round) {
        std::vector<int> list = sorted;
        ext::Shuffle(list);
        EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), sorted.begin()));

        // Every element of the array moves: each swaps only with a lower one.
        std::vector<int> array = sorted;
        ArrayEx::Shuffle(array);
        EXPECT_TRUE(std::is_permutation(array.begin(), array.end(), sorted.begin()));
        // Values equal their starting index, so a match means an element stayed put. A uniform
        // shuffle of ten passes this about 37% of the time, which is why one round would prove
        // little.
        for (int i = 0; i < 10; ++i) EXPECT_NE(array[i], i);
    }
}

TEST_F(CollectionTest, SwapIgnoresBadIndices) {
    std::vector<int> values{1, 2, 3};
    ext::Swap(values, 0, 3);
    ArrayEx::Swap(values, -1, 1);
    ext::Swap(values, 1, 1);
    EXPECT_EQ(values, (std::vector{1, 2, 3}));
    ext::Swap(values, 0, 2);
    EXPECT_EQ(values, (std::vector{3, 2, 1}));
    ArrayEx::Swap(values, 0, 1);
    EXPECT_EQ(values, (std::vector{2, 3, 1}));
}

TEST_F(CollectionTest, ArrayEditsReplaceTheArray) {
    std::vector<std::string> array{"a", "b"};
    // Taken before the edits, so the last check shows that the clone shares no storage with the
    // array.
    const std::vector<std::string> clone = ArrayEx::Clone(array);
    ArrayEx::Add(array, std::string("c"));
    EXPECT_EQ(array, (std::vector<std::string>{"a", "b", "c"}));
    ArrayEx::RemoveAt(array, 0);
    ArrayEx::RemoveAt(array, 7);
    EXPECT_EQ(array, (std::vector<std::string>{"b", "c"}));
    EXPECT_TRUE(ArrayEx::Contains(array, std::string("c")));
    EXPECT_FALSE(ArrayEx::Contains(array, std::string("a")));
    EXPECT_EQ(clone, (std::vector<std::string>{"a", "b"}));
}

} // namespace
