// A level scene opened on its own (no boot scene): it saves itself as the level to play and
// reloads everything through the boot scene.
#include <gtest/gtest.h>

#include <string>

#include "game/game_fixture.h"
#include "level/active/game_data.h"
#include "platform/data/build_list.h"
#include "shell/save/save_box_loader.h"

namespace {

// A scene to open directly and the level index it is expected to save.
struct DirectCase {
    const char* scene;
    int levelIndex;
};

// Writes a small set of assets for each case: two empty scenes, two identical levels, a build list
// and a level list that names just one of the levels. The levels differ in nothing but their place
// in these lists, so the saved index can come from nowhere else.
class DirectStartTest : public game_test::GameFixture, public ::testing::WithParamInterface<DirectCase> {
protected:
    DirectStartTest() {
        const std::string level = R"({"format": 1, "objects": [{"id": 1, "name": "Level",
            "components": [{"type": "ManagerControllers"}, {"type": "LevelStartController"}]}]})";
        assets.Write("scenes/Boot.json", R"({"format": 1, "objects": []})");
        assets.Write("scenes/Other.json", R"({"format": 1, "objects": []})");
        assets.Write("levels/Listed.json", level);
        assets.Write("levels/Unlisted.json", level);
        // The order is chosen to tell the two rules apart. Listed stands at build index 3, which
        // would give level 2, so a saved 0 must come from the level list. Unlisted stands at 2,
        // and taking off the boot scene gives 1.
        assets.Write("scenes/build.json", R"({"format": 1, "scenes": [{"name": "Boot", "file": "scenes/Boot.json"},
            {"name": "Other", "file": "scenes/Other.json"}, {"name": "Unlisted", "file": "levels/Unlisted.json"},
            {"name": "Listed", "file": "levels/Listed.json"}]})");
        assets.Write("Corvane/LevelsPreset.json", R"({"format": 1, "type": "LevelsPreset",
            "levels": [{"sceneName": "Listed"}]})");
        // Comes after the writes because it reads build.json.
        platform::AddBuildListScenes(world.Scenes(), resources, platform::BuildList::Read(resources));
    }
    // The last scene's name is static and outlives the world, so it is put back for whichever test
    // runs next.
    ~DirectStartTest() override { Corvane::GameData::LastSceneLoaded = std::string(Corvane::SceneNames::Levels); }
};

TEST_P(DirectStartTest, SavesItselfAsTheLevelAndReloadsThroughTheBootScene) {
    const DirectCase& c = GetParam();
    world.Scenes().SetActiveScene(world.Scenes().LoadNow(c.scene));
    world.RunFrame();
    // Read after a single frame, before the further frames in which the boot scene takes over.
    const Corvane::SaveBox saved = Corvane::SaveBoxLoader::Load();
    EXPECT_EQ(saved.levelIndex, c.levelIndex);
    // The displayed number counts from one: index 0 is shown as 1.
    EXPECT_EQ(saved.displayLevelIndex, c.levelIndex + 1);
    EXPECT_EQ(Corvane::GameData::LastSceneLoaded, c.scene);
    world.RunFrames(3);
    // Index 0 is Boot, the first entry in the build list.
    EXPECT_TRUE(world.Scenes().IsLoaded(0));
    EXPECT_EQ(world.Scenes().FindScene(c.scene), nullptr) << "the boot scene replaces everything";
}

INSTANTIATE_TEST_SUITE_P(Scenes, DirectStartTest,
                         // The level list decides; without the scene in it, the build order does
                         // (the boot scene first, then the levels).
                         ::testing::Values(DirectCase{"Listed", 0}, DirectCase{"Unlisted", 1}),
                         [](const auto& info) { return std::string(info.param.scene); });

} // namespace
