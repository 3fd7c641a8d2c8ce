// From the pools being loaded to the first level: the cover, the saved index and --level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/kiv_engine.h"
#include "game_fixture.h"
#include "level/active/manager_controllers.h"
#include "monetisation/remote_config/remote_config.h"
#include "platform/data/build_list.h"
#include "platform/log/capture.h"
#include "platform/storage/preferences.h"
#include "screens/transition/transition_controller.h"
#include "shell/game/menu.h"
#include "shell/save/save_box_loader.h"

namespace {

using Corvane::SaveBox;
using Corvane::SaveBoxLoader;
using platform::LogKind;
using platform::console::LogCapture;
using testing::Contains;
using testing::HasSubstr;

// Adds a build list with two small levels to the game fixture, plus helpers to store progress, run
// until a level is loaded and tear the game down. A case goes in that order: save, add the game,
// run, check, end the run.
class FirstLevelTest : public game_test::GameFixture {
protected:
    FirstLevelTest() {
        // The scene list is left open here; each level appends its entry and the closing brackets
        // are added when the file is written. The result is Boot at 0, Level_0 at 1 and Level_1 at
        // 2.
        std::string list = R"({"format": 1, "scenes": [{"name": "Boot", "file": "scenes/Boot.json"})";
        assets.Write("scenes/Boot.json", R"({"format": 1, "objects": []})");
        for (const char* name : {"Level_0", "Level_1"}) {
            list += std::string(R"(, {"name": ")") + name + R"(", "file": "levels/)" + name + R"(.json"})";
            assets.Write(std::string("levels/") + name + ".json",
                         R"({"format": 1, "objects": [{"id": 1, "name": "Level", "components": [{"type": "ManagerControllers"}],
                             "children": [{"id": 2, "name": "Stage", "components": [{"type": "KivEntity"}]}]}]})");
        }
        assets.Write("scenes/build.json", list + "]}");
        // Comes after the writes, since the build list is read back from the files just made.
        platform::AddBuildListScenes(world.Scenes(), resources, platform::BuildList::Read(resources));
    }

    // Call before AddGame so the game finds this save when it starts. The 70 coins are a marker: a
    // test can tell that the rest of the save survived.
    void SaveLevelIndex(int aIndex) {
        SaveBox box;
        box.levelIndex = aIndex;
        box.coins = 70;
        SaveBoxLoader::Write(box);
    }

    // Lets the cover finish fading (its controller goes with the engine's scenario), then drops
    // the level and the game for the next case.
    void EndRun(Corvane::Game& aGame, const std::string& aLevel) {
        world.RunFrames(30);
        if (platform::Scene* level = world.Scenes().FindScene(aLevel)) world.Scenes().UnloadNow(*level);
        aGame.Object().DestroyImmediate();
    }

    // Runs until the game's level manager has a level; its name, or "" after 200 frames.
    std::string RunToFirstLevel(Corvane::Game& aGame) {
        // The manager pointer is tested first because it may still be null before the game has
        // run. The 200-frame cap turns a level that never loads into an empty name instead of an
        // endless loop.
        for (int i = 0; i < 200 && !(aGame.LevelManager && aGame.LevelManager->IsLevelLoaded()); ++i) world.RunFrame();
        return aGame.LevelManager && aGame.LevelManager->IsLevelLoaded() ? aGame.LevelManager->LastScene() : "";
    }
};

TEST_F(FirstLevelTest, TheCoverStaysOpaqueUntilTheFirstLevelHasLoaded) {
    Corvane::Game& game = AddGame({"Level_0", "Level_1"});
    // One frame lets the game start, so that the menu and its transition controller exist.
    world.RunFrame();
    auto transition = Kivhold::Core::KivEngine::Get<Corvane::Menu>()->GetController<Corvane::TransitionController>();
    ASSERT_NE(transition, nullptr);
    ASSERT_NE(transition->View(), nullptr);
    int frames = 0;
    // The state is checked before each further frame, so the cover is examined in every frame up
    // to the one that reports the level loaded. The counter ends the loop if that never happens.
    while (!game.LevelManager->IsLevelLoaded() && frames++ < 200) {
        EXPECT_TRUE(transition->View()->Object().ActiveInHierarchy()) << frames;
        EXPECT_FLOAT_EQ(transition->View()->Alpha(), 1.0f) << frames;
        // The level is already running behind the cover.
        if (Corvane::ManagerControllers::Current()) {
            // The level's objects already exist at this point, but its entity must not have joined
            // the engine until loading is reported complete.
            EXPECT_TRUE(Kivhold::Core::KivEngine::Entities().empty());
        }
        world.RunFrame();
    }
    ASSERT_TRUE(game.LevelManager->IsLevelLoaded());
    // The single entity is the one on the level's "Stage" child.
    EXPECT_EQ(Kivhold::Core::KivEngine::Entities().size(), 1u);
    world.RunFrames(30);  // the fade out
    EXPECT_FALSE(transition->View()->Object().ActiveInHierarchy());
}

TEST_F(FirstLevelTest, ASavedIndexOutsideTheListIsResetBeforeTheFirstLoad) {
    struct Case {
        int saved;
        std::string loaded;
        int savedAfter;
    };
    // With two levels the valid indices are 0 and 1. Index 1 is kept, 2 is the first one past the
    // end, and every index outside the range both loads Level_0 and is stored back as 0.
    const Case cases[] = {{1, "Level_1", 1}, {2, "Level_0", 0}, {7, "Level_0", 0}, {-1, "Level_0", 0}, {-5, "Level_0", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        SaveLevelIndex(c.saved);
        // Each case gets a new root scenario, so systems the previous game added do not run
        // alongside the next one.
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        Corvane::Game& game = AddGame({"Level_0", "Level_1"});
        EXPECT_EQ(RunToFirstLevel(game), c.loaded);
        // Saving goes on in the background; without the wait the file could still hold the older
        // index.
        platform::storage::Prefs().WaitForSaves();
        // A second store over the same file shows what reached the disk, not what the live store
        // holds in memory.
        platform::Preferences onDisk(data.Path() / platform::storage::kPreferencesFile);
        EXPECT_EQ(SaveBoxLoader::Load(onDisk).levelIndex, c.savedAfter);
        EndRun(game, c.loaded);
    }
}

TEST_F(FirstLevelTest, AStartLevelIsPlayedWithoutTouchingTheProgress) {
    struct Case {
        int start;
        std::string loaded;
        bool error;
    };
    // The saved index is 1 throughout. Start 0 therefore proves that the option wins over the
    // save, while 5 is outside the list, logs an error and falls back to the saved Level_1.
    const Case cases[] = {{1, "Level_1", false}, {0, "Level_0", false}, {5, "Level_1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SaveLevelIndex(1);
        Corvane::Game::SetStartLevel(c.start);
        Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        // Made anew for each case, so an error from one case cannot satisfy the next.
        LogCapture capture;
        Corvane::Game& game = AddGame({"Level_0", "Level_1"});
        EXPECT_EQ(RunToFirstLevel(game), c.loaded);
        // Matches turns the matcher into a bool, so the first two cases also require that the
        // message is absent.
        EXPECT_EQ(testing::Matches(Contains(HasSubstr("There is no level 5")))(capture.Messages(LogKind::Error)), c.error);
        platform::storage::Prefs().WaitForSaves();
        platform::Preferences onDisk(data.Path() / platform::storage::kPreferencesFile);
        const SaveBox saved = SaveBoxLoader::Load(onDisk);
        EXPECT_EQ(saved.levelIndex, 1);
        EXPECT_EQ(saved.coins, 70);
        EndRun(game, c.loaded);
    }
}

TEST_F(FirstLevelTest, TheConfigUpdateSetsTheInterstitialPacingOnce) {
    platform::SceneObject& config = world.CreateObject("Remote Config");
    Corvane::RemoteConfig& remote = config.Add<Corvane::RemoteConfig>();
    // The text "0/45" holds two settings: 0 gives "IsUseDelay: False" and 45 gives the delay in
    // seconds.
    remote.configs.push_back({Corvane::ConfigItem::Kind::Config, "InterSetup", "0/45", "", false, false, {}});
    AddGame({"Level_0"});
    world.RunFrame();
    // Starts after the first frame, so only lines logged by the two handler calls are counted. Two
    // updates must give one line.
    LogCapture capture;
    remote.RemoteConfigUpdatedHandler();
    remote.RemoteConfigUpdatedHandler();
    const std::vector<std::string> lines = capture.Messages(LogKind::Log);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& aLine) { return aLine.find("IsUseDelay: False, Delay: 45 sec.") != std::string::npos; }),
              1);
}

} // namespace
