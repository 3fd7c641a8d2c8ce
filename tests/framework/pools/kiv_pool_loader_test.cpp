// The loader component: pools filled a few preset items per frame, its events and callbacks in
// order, starting on its first frame, and loading with nothing to load.
#include "pool_fixture.h"

#include "framework/pools/kiv_pool_loader.h"

namespace Kivhold::Pools::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Supplies preset files and a loader component that records its reports. The loader lives on a
// scene object, so the tests drive it with world frames instead of engine steps.
class PoolLoaderTest : public PoolTest {
protected:
    PoolLoaderTest() {
        assets.Write("prefabs/Boom.json", R"({"format": 1, "prefab": {"id": 1, "name": "Boom",
            "components": [{"type": "KivPoolable"}]}})");
    }

    // A preset file of aItems one-instance items, loaded.
    platform::AssetRef<KivPoolPreset> Preset(const std::string& aName, int aItems) {
        std::string items;
        for (int i = 0; i < aItems; ++i)
            items += std::string(i ? ", " : "") + R"({"prefab": "prefabs/Boom", "initialSize": 1})";
        const std::string path = "Pools/" + aName;
        assets.Write(path + ".json", R"({"format": 1, "type": "KivPoolPreset", "items": [)" + items + "]}");
        // Pairs the loaded asset with its path, the same path a data file would name.
        return {resources.Load<KivPoolPreset>(path), path};
    }

    // A loader that writes what it reports into `reported`.
    KivPoolLoader& Loader(bool aLoadOnStart = false) {
        KivPoolLoader& loader = world.CreateObject("Loader").Add<KivPoolLoader>();
        // Set after Add but still in time, because the flag takes effect on the first frame.
        loader.loadOnStart = aLoadOnStart;
        loader.EventStart.Add([this](KivPoolLoader&) { reported.push_back("start"); });
        loader.EventProcess.Add([this](KivPoolLoader&, float aProgress) {
            // Keeps four characters without rounding, so 2 of 3 shows as 0.66.
            reported.push_back("progress " + std::to_string(aProgress).substr(0, 4));
        });
        loader.EventComplete.Add([this](KivPoolLoader&) { reported.push_back("complete"); });
        loader.OnStart([this] { reported.push_back("start callback"); });
        loader.OnComplete([this] { reported.push_back("complete callback"); });
        return loader;
    }

    std::size_t PoolCount() const { return KivPool::GetPoolNames().size(); }

    std::vector<std::string> reported;
};

TEST_F(PoolLoaderTest, FillsCountPerStepItemsAFrameStartingTheFrameAfter) {
    KivPoolLoader& loader = Loader();
    loader.pools = {Preset("first", 7), Preset("second", 8)};
    loader.countPerStep = 10;

    loader.StartLoading();
    // StartLoading only marks the loader as started. Even the start event waits for the next
    // frame, so handlers added right after this call would still hear it.
    EXPECT_THAT(reported, IsEmpty());
    EXPECT_EQ(PoolCount(), 0u);
    EXPECT_TRUE(loader.IsStarted());

    world.RunFrame();
    EXPECT_THAT(reported, ElementsAre("start", "start callback", "progress 0.66"));
    EXPECT_EQ(PoolCount(), 10u) << "items from both presets";

    world.RunFrame();
    EXPECT_THAT(reported, ElementsAre("start", "start callback", "progress 0.66", "progress 1.00", "complete",
                                      "complete callback"));
    EXPECT_EQ(PoolCount(), 15u);
    EXPECT_FALSE(loader.IsStarted());

    world.RunFrames(3);
    EXPECT_EQ(reported.size(), 6u) << "done for good";

    // Every pool object sits under one "Pools" root.
    platform::SceneObject* root = world.FindObject("Pools");
    ASSERT_NE(root, nullptr);
    // One instance for each of the 15 items, since their initial size is 1.
    EXPECT_EQ(root->ChildCount(), 15u);
    EXPECT_EQ(root->Child(0).Name(), "Boom");
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(PoolLoaderTest, StartingAgainWhileLoadingIsIgnored) {
    KivPoolLoader& loader = Loader();
    loader.pools = {Preset("first", 3)};
    // Three items at two per step need two frames, which leaves a gap in which to call
    // StartLoading again mid-load. A restart would show up as a second start in the list.
    loader.countPerStep = 2;
    loader.StartLoading();
    world.RunFrame();
    loader.StartLoading();
    world.RunFrames(3);
    EXPECT_THAT(reported, ElementsAre("start", "start callback", "progress 0.66", "progress 1.00", "complete",
                                      "complete callback"));
    EXPECT_EQ(PoolCount(), 3u);
    EXPECT_THAT(log.Lines(), IsEmpty()) << "silently";

    // Once complete it may load again; the callbacks were used up.
    loader.StartLoading();
    world.RunFrames(3);
    // A second load adds three more pools beside the first three; it does not reuse them.
    EXPECT_EQ(PoolCount(), 6u);
    // The second run adds start, progress 0.66, progress 1.00 and complete. The two callbacks are
    // missing because they fire for one load only, unlike the events.
    EXPECT_EQ(reported.size(), 6u + 4u);
}

TEST_F(PoolLoaderTest, LoadOnStartBeginsAtTheFirstFrame) {
    KivPoolLoader& loader = Loader(true);
    loader.pools = {Preset("first", 2)};
    EXPECT_FALSE(loader.IsStarted());
    // This frame only starts the loader. The items follow in the next one, just as after a
    // StartLoading call by hand.
    world.RunFrame();
    EXPECT_TRUE(loader.IsStarted());
    EXPECT_THAT(reported, IsEmpty());
    world.RunFrame();
    EXPECT_THAT(reported, ElementsAre("start", "start callback", "progress 1.00", "complete", "complete callback"));
    EXPECT_EQ(PoolCount(), 2u);
}

TEST_F(PoolLoaderTest, NothingToLoadAssertsAndStillCompletes) {
    KivPoolLoader& loader = Loader();
    // The list has one entry that refers to nothing, so it passes the check for an empty list and
    // simply contributes no items.
    loader.pools = {platform::AssetRef<KivPoolPreset>()};  // an authored "None"
    loader.StartLoading();
    EXPECT_THAT(log.Messages(platform::LogKind::Assert), IsEmpty()) << "a list with an empty entry is not empty";

    KivPoolLoader& empty = Loader();
    empty.StartLoading();
    EXPECT_THAT(log.Messages(platform::LogKind::Assert), ElementsAre("Loader (KivPoolLoader) ► Nothing for pooling!"));
    reported.clear();
    // Both loaders are still pending and write to the same list. Each runs from start to complete
    // within this frame, so their reports do not interleave.
    world.RunFrame();
    EXPECT_THAT(reported, ElementsAre("start", "start callback", "progress 1.00", "complete", "complete callback",
                                      "start", "start callback", "progress 1.00", "complete", "complete callback"));
    EXPECT_EQ(PoolCount(), 0u);
}

TEST_F(PoolLoaderTest, DataFilesNameTheLoaderAndItsPresets) {
    // Only the files matter here, so the returned references are dropped; the prefab below names
    // the presets by path.
    Preset("first", 1);
    Preset("second", 2);
    assets.Write("prefabs/Loader.json", R"({"format": 1, "prefab": {"id": 1, "name": "Loader", "components": [
        {"type": "KivPoolLoader", "pools": ["Pools/first", "Pools/second"], "countPerStep": 1,
         "loadOnStart": true}]}})");
    auto prefab = resources.Load<platform::Prefab>("prefabs/Loader");
    ASSERT_NE(prefab, nullptr);
    KivPoolLoader* loader = world.Instantiate(prefab->Root()).Get<KivPoolLoader>();
    ASSERT_NE(loader, nullptr);
    // Stops the test before pools[1] is read from a list that is too short.
    ASSERT_EQ(loader->pools.size(), 2u);
    EXPECT_EQ(loader->pools[1].Path(), "Pools/second");
    world.RunFrames(3);  // the first frame starts it, the next ones take one item each
    EXPECT_EQ(PoolCount(), 2u);
    // The fourth frame takes the last of the 1 + 2 items and completes the load at the same time.
    world.RunFrame();
    EXPECT_EQ(PoolCount(), 3u);
    EXPECT_FALSE(loader->IsStarted());
}

} // namespace
} // namespace Kivhold::Pools::testing
