// The loader system: it joins the engine on StartLoading, fills countPerStep preset items per
// Execute, reports progress, and leaves the engine when done.
#include "pool_fixture.h"

#include "framework/core/kiv_engine.h"
#include "framework/pools/kiv_pool_loader_system.h"

namespace Kivhold::Pools::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test two preset files and a new engine scenario. The engine is static, so systems
// would otherwise carry over from one test to the next.
class PoolLoaderSystemTest : public PoolTest {
protected:
    PoolLoaderSystemTest() {
        Core::KivEngine::SetScenario(std::make_shared<Core::KivScenario>("Systems"));
        assets.Write("prefabs/Boom.json", R"({"format": 1, "prefab": {"id": 1, "name": "Boom",
            "components": [{"type": "KivPoolable"}]}})");
        // With 7 and 8 items, a step of 10 has to cross from one preset into the other.
        WritePreset("Pools/sounds_pool", 7);
        WritePreset("Pools/effects_pool", 8);
    }
    // The loader's callbacks hold a pointer to this fixture. Replacing the scenario drops a loader
    // that a failed test left in the engine, before the members it writes to are gone.
    ~PoolLoaderSystemTest() override { Core::KivEngine::SetScenario(std::make_shared<Core::KivScenario>("Systems")); }

    // The items all name the same prefab, yet each one adds a pool of its own, so PoolCount equals
    // the number of items loaded.
    void WritePreset(const std::string& aPath, int aItems) const {
        std::string items;
        for (int i = 0; i < aItems; ++i)
            items += std::string(i ? ", " : "") + R"({"prefab": "prefabs/Boom", "initialSize": 1})";
        assets.Write(aPath + ".json", R"({"format": 1, "type": "KivPoolPreset", "items": [)" + items + "]}");
    }

    // Records events and callbacks in one list so that their relative order can be checked.
    std::shared_ptr<KivPoolLoaderSystem> Loader() {
        auto loader = std::make_shared<KivPoolLoaderSystem>();
        loader->EventStart.Add([this](KivPoolLoaderSystem&) { reported.push_back("start"); });
        loader->EventProcess.Add([this](KivPoolLoaderSystem&, float aProgress) {
            // Cuts the text rather than rounding it: 10 of 15 is 0.666667 and is recorded as 0.66.
            reported.push_back("progress " + std::to_string(aProgress).substr(0, 4));
        });
        loader->EventComplete.Add([this](KivPoolLoaderSystem&) { reported.push_back("complete"); });
        loader->OnStart([this] { reported.push_back("start callback"); });
        loader->OnComplete([this] { reported.push_back("complete callback"); });
        return loader;
    }

    static bool InEngine() { return Core::KivEngine::Get<KivPoolLoaderSystem>() != nullptr; }
    static std::size_t PoolCount() { return KivPool::GetPoolNames().size(); }

    std::vector<std::string> reported;
};

TEST_F(PoolLoaderSystemTest, LoadsCountPerStepItemsPerExecuteAndLeavesTheEngine) {
    std::shared_ptr<KivPoolLoaderSystem> loader = Loader();
    loader->countPerStep = 10;
    loader->AddPresets({"Pools/sounds_pool", "Pools/effects_pool"}).StartLoading();
    // Both start reports arrive inside StartLoading, before any Execute, while no pool exists yet.
    EXPECT_THAT(reported, ElementsAre("start", "start callback"));
    EXPECT_TRUE(InEngine());
    EXPECT_EQ(PoolCount(), 0u);

    Core::KivEngine::Execute();
    EXPECT_THAT(reported, ElementsAre("start", "start callback", "progress 0.66"));
    EXPECT_EQ(PoolCount(), 10u);

    // The last five items, the completion reports and the departure from the engine all fall in
    // this one step.
    Core::KivEngine::Execute();
    EXPECT_THAT(reported, ElementsAre("start", "start callback", "progress 0.66", "progress 1.00", "complete",
                                      "complete callback"));
    EXPECT_EQ(PoolCount(), 15u);
    EXPECT_FALSE(InEngine());
    EXPECT_FALSE(loader->IsStarted());

    // A further step reports nothing, which shows that the loader is no longer being run.
    Core::KivEngine::Execute();
    EXPECT_EQ(reported.size(), 6u);
    ASSERT_NE(world.FindObject("Pools"), nullptr);
    EXPECT_EQ(world.FindObject("Pools")->ChildCount(), 15u);
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(PoolLoaderSystemTest, StartingTwiceWarnsOnceAndLoadsOnce) {
    std::shared_ptr<KivPoolLoaderSystem> loader = Loader();
    loader->AddPreset("Pools/sounds_pool");
    loader->StartLoading();
    loader->StartLoading();
    for (int i = 0; i < 3; ++i) Core::KivEngine::Execute();
    EXPECT_THAT(Warnings(), ElementsAre("[Editor] Kivhold.Pools.KivPoolLoaderSystem ► Already started!"));
    // The step size is left at its default here. The first progress of 0.71 is 5 of 7, so that
    // default is 5, and the third Execute finds nothing to do.
    EXPECT_THAT(reported, ElementsAre("start", "start callback", "progress 0.71", "progress 1.00", "complete",
                                      "complete callback"));
    EXPECT_EQ(PoolCount(), 7u);
}

TEST_F(PoolLoaderSystemTest, MissingPresetsAndAnEmptyListAreAssertions) {
    std::shared_ptr<KivPoolLoaderSystem> loader = Loader();
    loader->AddPresets({"Pools/missing", "Pools/sounds_pool"});
    // The path is resolved when it is added, so the assertion is logged before loading starts. It
    // does not stop the presets after it.
    EXPECT_EQ(loader->pools.size(), 1u) << "the missing one is left out";
    EXPECT_THAT(log.Messages(platform::LogKind::Assert),
                ElementsAre("Kivhold.Pools.KivPoolLoaderSystem ► Can't load `Pools/missing` pool asset!"));

    log.Clear();
    std::shared_ptr<KivPoolLoaderSystem> empty = Loader();
    empty->StartLoading();
    EXPECT_THAT(log.Messages(platform::LogKind::Assert),
                ElementsAre("Kivhold.Pools.KivPoolLoaderSystem ► Nothig for loading!"));
    // With no items there is no ratio to compute; progress is still reported once as 1.00 and the
    // loader completes in a single step.
    Core::KivEngine::Execute();
    EXPECT_THAT(reported, ElementsAre("start", "start callback", "progress 1.00", "complete", "complete callback"));
    EXPECT_FALSE(InEngine());
}

TEST_F(PoolLoaderSystemTest, TheEngineMayHoldTheOnlyReference) {
    std::weak_ptr<KivPoolLoaderSystem> watched;
    {
        // The callbacks capture the fixture and not the loader, so they form no reference cycle
        // that would keep it alive.
        std::shared_ptr<KivPoolLoaderSystem> loader = Loader();
        loader->AddPreset("Pools/sounds_pool").StartLoading();
        watched = loader;
    }
    ASSERT_FALSE(watched.expired());
    // Seven items at the default step take two calls, and the engine lets go of the loader in the
    // second.
    Core::KivEngine::Execute();
    Core::KivEngine::Execute();
    EXPECT_TRUE(watched.expired()) << "freed once it left the engine";
    EXPECT_THAT(reported, ElementsAre("start", "start callback", "progress 0.71", "progress 1.00", "complete",
                                      "complete callback"));
}

} // namespace
} // namespace Kivhold::Pools::testing
