// The shipped boot scene, loaded as the game loads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "support/shipped_assets.h"
#include "framework/core/kiv_engine.h"
#include "game_fixture.h"
#include "platform/data/asset_check.h"
#include "platform/data/build_list.h"
#include "platform/log/capture.h"
#include "shell/game/game.h"
#include "shell/game/menu.h"

namespace {


class BootSceneTest : public game_test::GameFixture {};

// Issues are gathered as text first, so a failure prints the problems themselves and not just
// their number.
TEST_F(BootSceneTest, TheShippedAssetsPassTheCheckerWithTheGamesTypes) {
    std::vector<std::string> problems;
    for (const platform::DataIssue& issue : platform::CheckAssets(test_support::ShippedAssets()).issues) problems.push_back(issue.Text());
    EXPECT_THAT(problems, testing::IsEmpty());
}

TEST_F(BootSceneTest, BootObjectCarriesTheGameWithItsDefaultsAndStarts) {
    platform::Resources shipped(test_support::ShippedAssets());
    platform::World boot(true);
    platform::AddBuildListScenes(boot.Scenes(), shipped, platform::BuildList::Read(shipped));
    // Index 0 is the first scene in the shipped build list. LoadNow makes its objects findable
    // before a frame has run, so the checks below see the values as the asset set them.
    boot.Scenes().LoadNow(0);

    auto* game = boot.FindFirst<Corvane::Game>();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Object().Name(), "Game");
    ASSERT_TRUE(game->buildVersion);
    EXPECT_EQ(game->buildVersion.Path(), "Corvane/BuildVersion");
    EXPECT_EQ(game->buildVersion->value, "0");
    EXPECT_FALSE(game->Clear);
    EXPECT_EQ(game->verbosity, Verbosity::Verbose);
    EXPECT_FALSE(game->stripHtmlTags);

    // The capture opens after loading, so the message it finds was logged during the first frame
    // and not while the scene was being read.
    platform::console::LogCapture capture;
    boot.RunFrame();
    EXPECT_THAT(capture.Messages(platform::LogKind::Log), testing::Contains(testing::HasSubstr("Game Template")));
    // After that same frame the engine must already hand out a Menu, with no further step from the
    // caller.
    EXPECT_NE(Kivhold::Core::KivEngine::Get<Corvane::Menu>(), nullptr);
}

} // namespace
