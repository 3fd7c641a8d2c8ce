// The shipped boot scene, loaded as the game loads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "support/shipped_assets.h"
#include "framework/core/kiv_engine.h"
#include "game_fixture.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/data/asset_check.h"
#include "platform/data/build_list.h"
#include "platform/log/capture.h"
#include "framework/cameras/kiv_camera_shake.h"
#include "monetisation/remote_config/config_id.h"
#include "monetisation/remote_config/remote_config.h"
#include "platform/scene/scene_catalog.h"
#include "game/game.h"
#include "shell/level/level_loader.h"
#include "shell/level/level_manager.h"
#include "shell/game/menu.h"

namespace {


// The base registers the game types and opens temporary storage, but its assets folder holds only
// copied views. The tests therefore build their own store over the shipped assets and, where a
// scene is needed, a second world beside the fixture's.
class BootSceneTest : public game_test::GameFixture {};

TEST_F(BootSceneTest, TheShippedAssetsPassTheCheckerWithTheGamesTypes) {
    std::vector<std::string> problems;
    // Gathers every issue's text first, so a failure prints the whole list of problems at once.
    // The audio loaders are passed in so that the checker has them too.
    for (const platform::DataIssue& issue : platform::CheckAssets(test_support::ShippedAssets(), platform::AddAudioLoaders).issues) problems.push_back(issue.Text());
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(BootSceneTest, BootObjectCarriesTheGameWithItsDefaultsAndStarts) {
    platform::Resources shipped(test_support::ShippedAssets());
    platform::World boot(true);
    platform::AddBuildListScenes(boot.Scenes(), shipped, platform::BuildList::Read(shipped));
    // Scene 0 of the build list is the boot scene; the levels follow it.
    boot.Scenes().LoadNow(0);

    auto* game = boot.FindFirst<Corvane::Game>();
    // Fatal, since everything below goes through this pointer.
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Object().Name(), "Game");
    ASSERT_TRUE(game->buildVersion);
    EXPECT_EQ(game->buildVersion.Path(), "Corvane/BuildVersion");
    EXPECT_EQ(game->buildVersion->value, "0");
    EXPECT_FALSE(game->Clear);
    EXPECT_EQ(game->verbosity, Verbosity::Verbose);
    EXPECT_FALSE(game->stripHtmlTags);

    // Capturing starts after the load and just before the first frame, so the banner must be
    // logged by that frame and not while the scene is being read.
    platform::console::LogCapture capture;
    boot.RunFrame();
    EXPECT_THAT(capture.Messages(platform::LogKind::Log), testing::Contains(testing::HasSubstr("Game Template")));
    EXPECT_NE(Kivhold::Core::KivEngine::Get<Corvane::Menu>(), nullptr);
}

// No frame is run here: the scene's values, the component links and the remote config must all be
// in place from the load alone.
TEST_F(BootSceneTest, BootSceneCarriesTheLevelFlowTheCameraShakeAndTheRemoteConfig) {
    platform::Resources shipped(test_support::ShippedAssets());
    platform::World boot(true);
    platform::AddBuildListScenes(boot.Scenes(), shipped, platform::BuildList::Read(shipped));
    boot.Scenes().LoadNow(0);

    auto* game = boot.FindFirst<Corvane::Game>();
    ASSERT_NE(game, nullptr);
    auto* manager = game->Object().Get<Corvane::LevelManager>();
    auto* loader = game->Object().Get<Corvane::LevelLoader>();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(manager->entityContainerName, "Stage");
    EXPECT_TRUE(manager->setLoadedSceneAsActive);
    EXPECT_EQ(loader->loadThreadPriority, Corvane::LoadThreadPriority::Low);
    EXPECT_FLOAT_EQ(loader->delayAfterSceneLoading, 0.25f);
    // Every listed level is in the build list, right after the boot scene.
    ASSERT_GT(manager->TotalLevels(), 0);
    // Level i sits at catalog index i + 1 because the boot scene takes index 0; the first level is
    // entry 1. A level added to the preset but not to the build list, or listed in another order,
    // fails here.
    for (int i = 0; i < manager->TotalLevels(); ++i) {
        const platform::SceneEntry* entry = boot.Scenes().Catalog().Find(i + 1);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, manager->levelsPreset->levels[static_cast<std::size_t>(i)].sceneName);
    }

    ASSERT_NE(game->mainCamera.Get(), nullptr);
    // The shake component sits on the camera's own object, reached through the game's reference,
    // not on the game object.
    auto* shake = game->mainCamera->Object().Get<Kivhold::Cameras::KivCameraShake>();
    ASSERT_NE(shake, nullptr);
    // An entry may be an empty reference, so it is tested before its name is read.
    EXPECT_TRUE(std::any_of(shake->presets.begin(), shake->presets.end(),
                            [](const auto& aPreset) { return aPreset && aPreset->Name() == "spike_hit"; }));

    ASSERT_TRUE(Corvane::RemoteConfig::IsInitialized());
    // Starts at zeros so that the expected 1 and 20 can only come from the config, whose text is
    // split at the slash into the vector's elements.
    std::vector<int> setup{0, 0};
    Corvane::RemoteConfig::GetConfigAsInt(Corvane::ConfigId::InterSetup, '/', setup);
    EXPECT_EQ(setup, (std::vector<int>{1, 20}));
    EXPECT_NE(Corvane::RemoteConfig::GetConfigAsInt(Corvane::ConfigId::InterFromLvl), -1);
}

} // namespace
