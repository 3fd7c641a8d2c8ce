/*
 * Adds the game component to the fixture's world, runs a frame or a few, and compares what the
 * start left behind in the engine, the log, the preferences file and the pools. The start work
 * waits for the first frame, so the tests set fields on the returned game between AddGame and
 * RunFrame. The engine's scenario, the pools and the list of walked probes are static and outlive
 * a game; the loops that start one game per case therefore install a new root scenario first and
 * destroy the game at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/kiv_engine.h"
#include "framework/inject/i_service_locator.h"
#include "framework/inject/kiv_inject.h"
#include "framework/pools/kiv_pool.h"
#include "framework/pools/kiv_pool_loader_system.h"
#include "game_fixture.h"
#include "platform/base/culture.h"
#include "platform/log/capture.h"
#include "platform/scene/type_registry.h"
#include "platform/storage/preferences.h"
#include "game/gameplay.h"
#include "shell/game/menu.h"
#include "shell/save/save_box_loader.h"

namespace {

using Corvane::Game;
using Corvane::SaveBox;
using Corvane::SaveBoxLoader;
using Kivhold::Core::KivEngine;
using platform::console::LogCapture;
using platform::LogKind;
using testing::Contains;
using testing::HasSubstr;

const std::string kBanner = "<b>Game Template</b> v1.4.0";

// One list for the whole process, in the order the engine called the probes; it keeps its entries
// until the fixture clears it.
std::vector<std::string>& Walked() {
    static std::vector<std::string> walked;
    return walked;
}

// Notes each per-frame and physics-step call it gets.
class Probe : public Kivhold::Core::ISystem, public Kivhold::Core::IExecuteSystem, public Kivhold::Core::IExecuteFixedSystem {
public:
    explicit Probe(std::string aName = "probe") : name(std::move(aName)) {}
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override { Walked().push_back(name); }
    void ExecuteFixed() override { ++fixedSteps; }

    std::string name;
    int fixedSteps = 0;
};

// Counts the physics-step hooks the world gives any component.
class StepCounter : public platform::Component {
public:
    int steps = 0;

protected:
    void OnPhysicsStep() override { ++steps; }
};

class GameStartTest : public game_test::GameFixture {
protected:
    GameStartTest() {
        // The type registry is global while this constructor runs for each test, so the static
        // initialiser adds the type once per process.
        static const bool registered = [] {
            platform::TypeRegistry::Global().AddComponentType<StepCounter>("GameTestStepCounter");
            return true;
        }();
        (void)registered;
        Walked().clear();
    }
};

TEST_F(GameStartTest, ConfigureRegistersTheGameBeforeTheFirstFrame) {
    Game& game = AddGame();
    auto* locator = dynamic_cast<Kivhold::Inject::IServiceLocator*>(Kivhold::Inject::KivInject::Injector());
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(locator->Resolve<Game>().get(), &game);
    EXPECT_EQ(KivEngine::Get<Corvane::Menu>(), nullptr);  // start waits for the first frame
}

TEST_F(GameStartTest, FirstFrameLogsTheBannerAndBuildsMenuBelowGameplay) {
    AddGame();
    // A value other than 60, so that reading 60 after the frame proves the start wrote it.
    world.GetTime().SetTargetFrameRate(30);
    LogCapture capture;
    world.RunFrame();

    EXPECT_THAT(capture.Messages(LogKind::Log), Contains(HasSubstr(kBanner)));
    EXPECT_EQ(world.GetTime().TargetFrameRate(), 60);
    auto menu = KivEngine::Get<Corvane::Menu>();
    auto gameplay = KivEngine::Get<Corvane::Gameplay>();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(gameplay, nullptr);
    EXPECT_EQ(menu->Name, "Menu");
    EXPECT_EQ(gameplay->Name, "Gameplay");

    // A scenario below Menu's priority 1 runs after it, one above Gameplay's 2 before it.
    menu->Add(std::make_shared<Probe>("menu"), 0);
    // Both inner probes use 0, so their order can come only from their scenarios. Higher
    // priorities run first: 3, Gameplay's 2, Menu's 1, then -1.
    gameplay->Add(std::make_shared<Probe>("gameplay"), 0);
    KivEngine::Add(std::make_shared<Probe>("delayed calls"), -1);
    KivEngine::Add(std::make_shared<Probe>("above all"), 3);
    Walked().clear();
    world.RunFrame();
    EXPECT_EQ(Walked(), (std::vector<std::string>{"above all", "gameplay", "menu", "delayed calls"}));
}

TEST_F(GameStartTest, LogSettingsComeFromTheGame) {
    struct Case {
        Verbosity verbosity;
        bool strip;
        bool bannerLogged;
    };
    // Of these rows only the Verbose ones let the banner through. Stripping changes the text
    // searched for: the tagged banner does not contain "Game Template v1.4.0", because the closing
    // tag stands before the version.
    const Case cases[] = {
        {Verbosity::Verbose, false, true},
        {Verbosity::Verbose, true, true},
        {Verbosity::Normal, false, false},
        {Verbosity::Errors, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.verbosity));
        KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        // The case before leaves its own verbosity behind; starting from Verbose, the Normal and
        // Errors rows show that the game wrote the new value.
        A::verbosity = Verbosity::Verbose;
        Game& game = AddGame();
        game.verbosity = c.verbosity;
        game.stripHtmlTags = c.strip;
        LogCapture capture;
        world.RunFrame();
        EXPECT_EQ(A::verbosity, c.verbosity);
        EXPECT_EQ(A::stripHtmlTags, c.strip);
        const std::string shown = c.strip ? "Game Template v1.4.0" : kBanner;
        EXPECT_EQ(testing::Matches(Contains(HasSubstr(shown)))(capture.Messages(LogKind::Log)), c.bannerLogged);
        game.Object().DestroyImmediate();
    }
}

TEST_F(GameStartTest, StartKeepsOrErasesProgressButAlwaysResetsTheResumeLocation) {
    struct Case {
        bool clear;
        int levelIndex;
        int coins;
    };
    // Both rows begin with level 3 and 120 coins on disk; with Clear set they must come back as 0
    // and 0.
    const Case cases[] = {{false, 3, 120}, {true, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clear);
        SaveBox played;
        played.levelIndex = 3;
        played.coins = 120;
        played.indLocation = 2;  // left in the middle of a level
        SaveBoxLoader::Write(played);
        // A key outside the save box: its loss shows that clearing reaches further than the saved
        // progress.
        platform::storage::Prefs().SetString("settings", "kept unless cleared");

        KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        Game& game = AddGame({"L0", "L1", "L2", "L3"});  // the saved index 3 is in the list
        game.Clear = c.clear;
        world.RunFrame();

        // Read back from the file, as the next run would.
        platform::storage::Prefs().WaitForSaves();
        // A second Preferences object reads the file itself, so the values cannot come from the
        // open store's memory. That needs the wait above, since a save may still be under way.
        platform::Preferences onDisk(data.Path() / platform::storage::kPreferencesFile);
        SaveBox saved = SaveBoxLoader::Load(onDisk);
        EXPECT_EQ(saved.indLocation, 0);
        EXPECT_EQ(saved.levelIndex, c.levelIndex);
        EXPECT_EQ(saved.coins, c.coins);
        EXPECT_EQ(onDisk.HasKey("settings"), !c.clear);
        game.Object().DestroyImmediate();
    }
}

TEST_F(GameStartTest, FrameAndPhysicsHooksDriveTheEngine) {
    AddGame();
    StepCounter& counter = world.CreateObject("Counter").Add<StepCounter>();
    auto probe = std::make_shared<Probe>();
    KivEngine::Add(probe, 0);
    world.RunFrames(10);
    EXPECT_EQ(Walked().size(), 10u);
    // Without this the comparison below would also pass if no physics step had run at all.
    EXPECT_GT(counter.steps, 0);
    EXPECT_EQ(probe->fixedSteps, counter.steps);
}

TEST_F(GameStartTest, PoolsArePreloadedAndAMissingPresetDoesNotStopTheFirstLoad) {
    // File name, prefab name and the name later passed to GetContainer are kept the same, "Hit" or
    // "Boom".
    auto prefab = [](const std::string& aName) {
        return R"({"format": 1, "prefab": {"id": 1, "name": ")" + aName + R"(", "components": [{"type": "KivPoolable"}]}})";
    };
    auto preset = [](const std::string& aName) {
        return R"({"format": 1, "type": "KivPoolPreset", "items": [{"prefab": "prefabs/)" + aName +
               R"(", "initialSize": 2}]})";
    };
    struct Case {
        bool sounds;
        bool effects;
    };
    const Case cases[] = {{false, false}, {true, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sounds << c.effects);
        game_test::TempDir folder("assets");
        platform::Resources store(folder.Path());
        game_test::CopyShippedViews(folder.Path());
        folder.Write("prefabs/Hit.json", prefab("Hit"));
        folder.Write("prefabs/Boom.json", prefab("Boom"));
        if (c.sounds) folder.Write("Pools/sounds_pool.json", preset("Hit"));
        if (c.effects) folder.Write("Pools/effects_pool.json", preset("Boom"));
        KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
        // Pools are static, so without the reset a container preloaded by one case could still be
        // found in the next.
        Kivhold::Pools::KivPool::Reset();

        LogCapture capture;
        Game& game = AddGame({"Level_01"});
        // Enough frames for the loader system to finish and leave the engine, which the null check
        // below confirms.
        world.RunFrames(3);
        EXPECT_EQ(Kivhold::Pools::KivPool::GetContainer("Hit") != nullptr, c.sounds);
        EXPECT_EQ(Kivhold::Pools::KivPool::GetContainer("Boom") != nullptr, c.effects);
        EXPECT_EQ(KivEngine::Get<Kivhold::Pools::KivPoolLoaderSystem>(), nullptr);  // done
        // Each missing preset is asserted by name.
        const std::vector<std::string> asserts = capture.Messages(LogKind::Assert);
        EXPECT_EQ(testing::Matches(Contains(HasSubstr("Pools/sounds_pool")))(asserts), !c.sounds);
        EXPECT_EQ(testing::Matches(Contains(HasSubstr("Pools/effects_pool")))(asserts), !c.effects);
        // The saved level is asked for either way (its scene is not in this test's build list).
        EXPECT_THAT(capture.Messages(LogKind::Log), Contains(HasSubstr("Start loading `Level_01` scene.")));
        game.Object().DestroyImmediate();
    }
}

TEST_F(GameStartTest, CriticalFrameRateWarningUsesTwoDecimalsOfTheCurrentCulture) {
    struct Case {
        platform::Culture culture;
        float fps;
        std::string warning;
    };
    // The nearest float to 12.345 lies slightly above it (about 12.3450003), so two decimals round
    // up to 12.35. The second row shows that 9.5 is padded to two decimals and takes the culture's
    // comma, the third that zero is printed like other values.
    const Case cases[] = {
        {platform::Culture::Invariant(), 12.345f, "Got critical 12.35 fps!"},
        {platform::Culture{"de-DE", ","}, 9.5f, "Got critical 9,50 fps!"},
        {platform::Culture::Invariant(), 0.0f, "Got critical 0.00 fps!"},
    };
    // No frame runs here, so the game's start never sets the log settings and the two lines below
    // do.
    Game& game = AddGame();
    A::verbosity = Verbosity::Verbose;
    A::stripHtmlTags = true;
    for (const Case& c : cases) {
        platform::ScopedCulture culture(c.culture);
        LogCapture capture;
        game.CriticalFpsHandler(c.fps);
        EXPECT_THAT(capture.Messages(LogKind::Warning), Contains(HasSubstr(c.warning)));
    }
}

} // namespace
