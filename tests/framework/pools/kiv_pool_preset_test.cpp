// Pool presets read from their files: the items and their templates, and errors that name the
// file and the place of a bad item.
#include "pool_fixture.h"

#include "platform/data/data_file_error.h"

namespace Kivhold::Pools::testing {
namespace {

using ::testing::ElementsAre;

// Writes two prefabs before each test: Boom, with a position and a PoolTestSpark component, and
// Puff, with nothing beyond KivPoolable. Tests then write a preset that refers to them by path and
// load it through the fixture's resources.
class PoolPresetTest : public PoolTest {
protected:
    PoolPresetTest() {
        assets.Write("prefabs/Boom.json", R"({"format": 1, "prefab": {"id": 1, "name": "Boom", "position": [0, 1, 0],
            "components": [{"type": "KivPoolable"}, {"type": "PoolTestSpark"}]}})");
        assets.Write("prefabs/Puff.json", R"({"format": 1, "prefab": {"id": 1, "name": "Puff",
            "components": [{"type": "KivPoolable"}]}})");
    }

    // The console errors of a load that must fail.
    std::vector<std::string> LoadErrors(const std::string& path) {
        // Clears what earlier loads logged, so the returned messages belong to this load alone.
        // The load itself reports failure by a null result, and the reason is found just in the
        // log.
        log.Clear();
        EXPECT_EQ(resources.Load<KivPoolPreset>(path), nullptr) << path;
        return log.Messages(platform::LogKind::Error);
    }
};

TEST_F(PoolPresetTest, ItemsReadInOrderWithTheirTemplates) {
    // The first item sets its fields to values that differ from the defaults, and the second gives
    // just a prefab. Paths inside the file, like those passed to Load, leave out the .json ending.
    assets.Write("Pools/effects_pool.json", R"({"format": 1, "type": "KivPoolPreset", "items": [
        {"prefab": "prefabs/Boom", "initialSize": 3, "isGrow": true, "isLimitCapacity": true, "maxCapacity": 5,
         "isOpened": true},
        {"prefab": "prefabs/Puff"}]})");
    std::shared_ptr<KivPoolPreset> preset = resources.Load<KivPoolPreset>("Pools/effects_pool");
    ASSERT_NE(preset, nullptr);
    // The preset's name is the last part of its path, without folder or ending.
    EXPECT_EQ(preset->Name(), "effects_pool");
    ASSERT_EQ(preset->items.size(), 2u);

    const KivPoolPreset::Item& boom = preset->items[0];
    // The path in the file has already been resolved: Template gives the loaded prefab, while the
    // prefab field still knows the path it came from.
    ASSERT_NE(boom.Template(), nullptr);
    EXPECT_EQ(boom.Template()->Name(), "Boom");
    EXPECT_EQ(boom.prefab.Path(), "prefabs/Boom");
    EXPECT_EQ(boom.initialSize, 3);
    EXPECT_TRUE(boom.isGrow);
    EXPECT_TRUE(boom.isLimitCapacity);
    EXPECT_EQ(boom.maxCapacity, 5);

    const KivPoolPreset::Item& puff = preset->items[1];
    EXPECT_EQ(puff.Template()->Name(), "Puff");
    EXPECT_EQ(puff.initialSize, 0) << "defaults for what the file leaves out";
    EXPECT_FALSE(puff.isGrow);
    EXPECT_FALSE(puff.isLimitCapacity);

    // Feeds the loaded item to the pool, which is then found under the prefab's name, "Boom", and
    // not under its path or the preset's name.
    KivPool::Add(boom);
    platform::SceneObject* instance = KivPool::Get("Boom");
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance->Get<Spark>(), nullptr) << "the prefab's components come along";
    // The prefab's own position must carry over to the instance, not be reset to the origin.
    EXPECT_TRUE(platform::Approximately(instance->GetTransform().LocalPosition(), {0, 1, 0}));
    // The three instances made at the start count as growth. Taking one out with Get used a ready
    // one, so the count is still 3.
    EXPECT_EQ(KivPool::GetContainer("Boom")->GrowCount(), 3);
}

TEST_F(PoolPresetTest, AnEmptyPresetHasNoItems) {
    // The items field is left out altogether, which means an empty list and not an error.
    assets.Write("Pools/empty.json", R"({"format": 1, "type": "KivPoolPreset"})");
    std::shared_ptr<KivPoolPreset> preset = resources.Load<KivPoolPreset>("Pools/empty");
    ASSERT_NE(preset, nullptr);
    EXPECT_TRUE(preset->items.empty());
}

TEST_F(PoolPresetTest, BadItemsAreErrorsNamingTheFileAndThePlace) {
    struct Case {
        const char* item;
        const char* error;
    };
    // The messages hold the place inside the file, with items counted from 0. Numbers are checked
    // for type first and then for range: "many" is no integer, while 2147483647 and -1 are
    // integers outside 0 to 10000. A misspelled or unknown field is refused rather than ignored.
    const Case cases[] = {
        {R"({"prefab": "prefabs/Boom", "initialSize": "many"})", "/items/1/initialSize: expected an integer"},
        {R"({"prefab": "prefabs/Boom", "initialSize": 2147483647})", "/items/1/initialSize: expected from 0 to 10000 instances to make at the start"},
        {R"({"prefab": "prefabs/Boom", "initialSize": -1})", "/items/1/initialSize: expected from 0 to 10000 instances to make at the start"},
        {R"({"prefab": "prefabs/Missing"})", "/items/1/prefab: no asset at \"prefabs/Missing\""},
        {R"({"prefab": "prefabs/Boom", "isGrow": 1})", "/items/1/isGrow: expected true or false"},
        {R"({"prefab": "prefabs/Boom", "size": 3})", "/items/1/size: unknown field of KivPoolPreset.Item"},
        {R"({"prefab": 7})", "/items/1/prefab: expected an asset path, or null"},
        {R"("prefabs/Boom")", "/items/1: expected an object of KivPoolPreset.Item fields"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A fresh path per case, bad_0, bad_1 and so on, so a load cannot be answered from an
        // earlier case and the message must name the right file.
        const std::string path = "Pools/bad_" + std::to_string(n++);
        // A good Puff item goes first, which puts the bad one at index 1 and shows that the index
        // in the message is the item's real position.
        assets.Write(path + ".json", std::string(R"({"format": 1, "type": "KivPoolPreset", "items": [)") +
                                         R"({"prefab": "prefabs/Puff"}, )" + c.item + "]}");
        // ElementsAre with one entry demands exactly one console error, so a bad item must not set
        // off follow-up messages.
        EXPECT_THAT(LoadErrors(path), ElementsAre("assets/" + path + ".json: " + c.error)) << c.item;
    }
}

TEST_F(PoolPresetTest, AnItemWithoutAPrefabLoadsButMakesNoPool) {
    // An explicit null is a valid prefab value, unlike a path that leads nowhere, so the preset
    // loads.
    assets.Write("Pools/partial.json", R"({"format": 1, "type": "KivPoolPreset", "items": [
        {"prefab": null, "initialSize": 2}, {"prefab": "prefabs/Puff", "initialSize": 1}]})");
    std::shared_ptr<KivPoolPreset> preset = resources.Load<KivPoolPreset>("Pools/partial");
    ASSERT_NE(preset, nullptr);
    // Adds the item without a prefab first. It must be passed over without stopping the one after
    // it, which leaves Puff as the sole pool.
    for (const auto& item : preset->items) KivPool::Add(item);
    EXPECT_THAT(KivPool::GetPoolNames(), ElementsAre("Puff"));
}

} // namespace
} // namespace Kivhold::Pools::testing
