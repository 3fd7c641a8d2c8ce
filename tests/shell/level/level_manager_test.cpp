// Weighted random level selection.
#include "level_fixture.h"
#include "platform/math/random.h"

namespace {

// The fixed seed makes the picks repeat from run to run. The destructor seeds the shared generator
// from the clock again, so later tests don't inherit the fixed sequence.
class RandomLevelTest : public level_test::LevelFixture {
protected:
    RandomLevelTest() { platform::Random::Shared().Reseed(1234); }
    ~RandomLevelTest() override { platform::Random::Shared().Reseed(platform::Random::FromClock().Seed()); }
};

// Each pick is compared with the one directly before it, so a level may come back after one other
// has been played.
TEST_F(RandomLevelTest, TheLevelJustPlayedDoesNotComeNext) {
    int previous = manager->SelectRandomLevel();
    for (int i = 0; i < 50; ++i) {
        const int next = manager->SelectRandomLevel();
        EXPECT_NE(next, previous) << i;
        EXPECT_GE(next, 0);
        EXPECT_LT(next, 3);
        previous = next;
    }
}

TEST_F(RandomLevelTest, WeightsAgeByAFiftiethAndThePickDropsToZero) {
    const int picked = manager->SelectRandomLevel();
    for (const Corvane::RandomLevelItem& item : manager->RandomLevels())
        EXPECT_FLOAT_EQ(item.probability, item.levelIndex == picked ? 0.0f : 1.05f) << item.levelIndex;
}

TEST_F(RandomLevelTest, OnlyAllowedLevelsAreCandidates) {
    struct Case {
        std::vector<bool> allowed;
        int expected;  // every pick
    };
    // With only the middle level allowed the pick is 1; with none allowed it falls back to index
    // 0.
    const Case cases[] = {{{false, true, false}, 1}, {{false, false, false}, 0}};
    for (const Case& c : cases) {
        auto only = std::make_shared<Corvane::LevelsPreset>();
        for (std::size_t i = 0; i < c.allowed.size(); ++i) only->levels.push_back({"Level_" + std::to_string(i), c.allowed[i]});
        Corvane::LevelManager& fresh = world.CreateObject("Other").Add<Corvane::LevelManager>();
        fresh.levelsPreset = platform::AssetRef<Corvane::LevelsPreset>(only, "Corvane/LevelsPreset");
        // Five picks in a row show that a sole allowed level is chosen again even right after it
        // was picked.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(fresh.SelectRandomLevel(), c.expected);
    }
}

} // namespace
