// Loading and unloading level scenes through the level manager and its loader, on real scenes.
#include <algorithm>

#include "level_fixture.h"
#include "platform/scene/scene.h"

namespace {

using Kivhold::Core::KivEngine;
using platform::LogKind;
using platform::console::LogCapture;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Uses the fixture's default of three levels, so the preset's valid indices are 0 to 2.
class LevelLoaderTest : public level_test::LevelFixture {};

TEST_F(LevelLoaderTest, LoadRegistersTheStageOnlyAfterTheLevelRanForTheDelay) {
    LogCapture capture;
    int callbacks = 0;
    // Both frame numbers start at -1, meaning not seen yet; the difference between them measures
    // the registration delay.
    long liveFrame = -1;
    long loadedFrame = -1;
    manager->OnLoaded([&] {
        ++callbacks;
        loadedFrame = world.GetTime().FrameCount();
    });
    manager->LoadLevel(0);
    // The routine's first step ran inside the call.
    EXPECT_THAT(capture.Messages(LogKind::Log), Contains(HasSubstr("Start loading `Level_0` scene.")));

    ASSERT_TRUE(RunUntil([&] {
        // RunUntil evaluates this before each frame, so the first hit marks the earliest point
        // between frames at which the level's registry exists. The liveFrame test keeps the entity
        // check from running again later, when entities are expected.
        if (liveFrame < 0 && Corvane::ManagerControllers::Current()) {
            liveFrame = world.GetTime().FrameCount();
            // The level runs, but its entities wait for the delay.
            EXPECT_THAT(KivEngine::Entities(), IsEmpty());
        }
        return callbacks > 0;
    }));
    EXPECT_NEAR(loadedFrame - liveFrame, 15, 1);  // 0.25 s at 60 frames a second

    // Only the active subtree of the stage is registered.
    ASSERT_EQ(KivEngine::Entities().size(), 1u);
    EXPECT_EQ(KivEngine::Entities()[0]->Object().Name(), "Stage");
    EXPECT_EQ(world.Scenes().ActiveScene()->Name(), "Level_0");
    EXPECT_THAT(manager->ScenesHistory(), ElementsAre("Level_0"));
    EXPECT_EQ(manager->LastScene(), "Level_0");
    EXPECT_TRUE(manager->IsLevelLoaded());
    EXPECT_THAT(capture.Messages(LogKind::Log), Contains(testing::ContainsRegex(R"(Scene `Level_0` loaded in [0-9.]+ ms\.)")));

    // Thirty frames are twice the 15-frame delay, enough for a repeated callback to show up.
    world.RunFrames(30);
    EXPECT_EQ(callbacks, 1);  // one-shot
}

TEST_F(LevelLoaderTest, SwitchingLevelsDropsTheEntitiesFirstAndLeavesNoRegistryBetween) {
    manager->LoadLevel(0);
    ASSERT_TRUE(RunUntil([&] { return Loaded("Level_0"); }));

    // Opened after the first load has finished, so the messages checked below belong to the switch
    // alone.
    LogCapture capture;
    bool unloadedCalled = false;
    bool sceneStillThere = false;
    bool entitiesGone = false;
    bool sawNoRegistry = false;
    // The callback has to run between two steps: the engine's entities are already dropped, but
    // the old scene still exists. The flags are copied out here because neither state can be
    // checked once the switch is over.
    manager->UnloadCurrentAndLoad(1).OnUnloaded([&] {
        unloadedCalled = true;
        sceneStillThere = world.Scenes().FindScene("Level_0") != nullptr;
        entitiesGone = KivEngine::Entities().empty();
    });
    ASSERT_TRUE(RunUntil([&] {
        // Looks for a moment between frames when neither level scene exists and the current
        // registry is null. A registry left over from Level_0 would keep sawNoRegistry false.
        const bool noLevelScene = !world.Scenes().FindScene("Level_0") && !world.Scenes().FindScene("Level_1");
        if (noLevelScene && !Corvane::ManagerControllers::Current()) sawNoRegistry = true;
        return Loaded("Level_1");
    }));

    EXPECT_TRUE(unloadedCalled);
    EXPECT_TRUE(sceneStillThere);
    EXPECT_TRUE(entitiesGone);
    EXPECT_TRUE(sawNoRegistry);
    ASSERT_NE(Corvane::ManagerControllers::Current(), nullptr);
    // A non-null registry is not enough, since it could still be the old one; its scene's name
    // shows that it came from the new level.
    EXPECT_EQ(Corvane::ManagerControllers::Current()->Object().GetScene()->Name(), "Level_1");
    ASSERT_EQ(KivEngine::Entities().size(), 1u);
    EXPECT_EQ(KivEngine::Entities()[0]->Object().GetScene()->Name(), "Level_1");
    // No space before "ms" when unloading, one when loading.
    EXPECT_THAT(capture.Messages(LogKind::Log), Contains(testing::ContainsRegex(R"(Scene `Level_0` unloaded in [0-9.]+ms\.)")));
    EXPECT_THAT(capture.Messages(LogKind::Log), Contains(testing::ContainsRegex(R"(Scene `Level_1` loaded in [0-9.]+ ms\.)")));
}

TEST_F(LevelLoaderTest, HistoryKeepsTheLastTenOfTwelveLoads) {
    std::vector<std::string> loaded;
    for (int i = 0; i < 12; ++i) {
        // Cycles through the three levels, so neighbouring loads have different names: Level_0,
        // Level_1, Level_2, Level_0 and so on.
        const std::string name = "Level_" + std::to_string(i % 3);
        // The first pass has nothing to unload, and UnloadCurrentAndLoad would log an error for
        // that.
        if (i == 0) {
            loader->LoadScene(name);
        } else {
            loader->UnloadCurrentAndLoad(name);
        }
        loaded.push_back(name);
        // Waits for the new level and also for the previous one to go. The name just pushed is
        // last, so size() - 2 is the one before it; on the first pass there is none, and "-"
        // stands in as a name no scene has.
        ASSERT_TRUE(RunUntil([&] { return Loaded(name) && !world.Scenes().FindScene(loaded.size() > 1 ? loaded[loaded.size() - 2] : "-"); }))
            << i;
        // Only one level scene is loaded at a time (the previous one may share the name).
        EXPECT_EQ(world.Scenes().SceneCount(), 2u) << i;
    }
    // Twelve loads less the ten that are kept leaves the first two to drop, so the history must
    // run from the third load, Level_2, to the last, oldest first.
    EXPECT_EQ(loader->scenesHistory, std::vector<std::string>(loaded.begin() + 2, loaded.end()));
}

TEST_F(LevelLoaderTest, LoadingAndUnloadingReportTheirProgressInOrder) {
    std::vector<std::string> events;
    auto note = [&](const char* aWhat) {
        // The label is captured by value because note's parameter is gone once the handler is
        // returned, while events is captured by reference so that all handlers append to one list.
        return [&events, aWhat](const std::string& aName, float aProgress) {
            // Three characters are enough to compare: 0.9f prints as "0.900000" and is cut to
            // "0.9", which also hides float rounding.
            events.push_back(std::string(aWhat) + " " + aName + " " + std::to_string(aProgress).substr(0, 3));
        };
    };
    loader->EventBeginLoading.Add(note("begin"));
    loader->EventProcessLoading.Add(note("load"));
    loader->EventFinishLoading.Add(note("finish"));
    loader->EventBeginUnloading.Add(note("unbegin"));
    loader->EventProcessUnloading.Add(note("unload"));
    loader->EventFinishUnloading.Add(note("unfinish"));
    bool begun = false;
    // The begin callback is set before LoadScene because that event fires inside the call, before
    // any frame has run; the two checks after it rely on this.
    loader->OnBeginLoading([&] { begun = true; }).LoadScene("Level_0");
    EXPECT_TRUE(begun);
    EXPECT_THAT(events, ElementsAre("begin Level_0 0.0"));
    ASSERT_TRUE(RunUntil([&] { return Loaded("Level_0"); }));
    loader->UnloadScene("Level_0");
    ASSERT_TRUE(RunUntil([&] { return !loader->HasScene; }));
    // ElementsAre fixes number and order, so a repeated progress report would fail as surely as a
    // missing one. Loading and unloading follow the same pattern: 0.0 at the start, 0.9, 1.0, then
    // the finish event.
    EXPECT_THAT(events, ElementsAre("begin Level_0 0.0", "load Level_0 0.9", "load Level_0 1.0", "finish Level_0 1.0",
                                    "unbegin Level_0 0.0", "unload Level_0 0.9", "unload Level_0 1.0",
                                    "unfinish Level_0 1.0"));
    EXPECT_EQ(loader->CurrentScene, "");
}

TEST_F(LevelLoaderTest, IndicesOutsideTheListAndAMissingPresetLoadNothing) {
    // These are the nearest invalid indices on either side of the range 0 to 2.
    for (int index : {-1, 3}) {
        LogCapture capture;
        // Each of the two chained calls must give its own warning, hence the count of two below;
        // the first bad index does not break the chain.
        manager->LoadLevel(index).UnloadCurrentAndLoad(index);
        const std::string warning = "Index of level out of bounds (" + std::to_string(index) + ").";
        const std::vector<std::string> warnings = capture.Messages(LogKind::Warning);
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [&](const std::string& aLine) { return aLine.find(warning) != std::string::npos; }),
                  2);
        EXPECT_THAT(capture.Messages(LogKind::Log), testing::Not(Contains(HasSubstr("Start loading"))));
    }
    manager->levelsPreset = nullptr;
    LogCapture capture;
    EXPECT_EQ(manager->TotalLevels(), 0);
    manager->LoadLevel(0);
    // TotalLevels and LoadLevel together must produce exactly two assertions, and neither may
    // crash on the null preset.
    EXPECT_THAT(capture.Messages(LogKind::Assert), ElementsAre(HasSubstr("LevelsPreset is not setted!"),
                                                               HasSubstr("LevelsPreset is not setted!")));
    EXPECT_THAT(capture.Messages(LogKind::Log), testing::Not(Contains(HasSubstr("Start loading"))));
}

TEST_F(LevelLoaderTest, ALevelWithoutItsStageAssertsAndTheGameGoesOn) {
    LogCapture capture;
    bool loaded = false;
    // Loaded by name because the fixture lists NoStage in the build list but not in the preset, so
    // no index reaches it. OnLoaded must fire even though no entities can be registered.
    manager->OnLoaded([&] { loaded = true; }).LoadLevel("NoStage");
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    EXPECT_THAT(capture.Messages(LogKind::Assert), Contains(HasSubstr("Can't find `Stage` object on scene.")));
    EXPECT_THAT(KivEngine::Entities(), IsEmpty());
    world.RunFrames(10);
    EXPECT_TRUE(manager->IsLevelLoaded());
}

TEST_F(LevelLoaderTest, AnUnknownSceneIsAnErrorAndNeverCountsAsLoaded) {
    LogCapture capture;
    bool finished = false;
    // The callback is attached after the call and would still be in time for a scene that loads,
    // since finishing takes further frames.
    loader->LoadScene("Nowhere").OnFinishLoading([&] { finished = true; });
    world.RunFrames(30);
    EXPECT_FALSE(finished);
    EXPECT_FALSE(loader->HasScene);
    EXPECT_THAT(loader->scenesHistory, IsEmpty());
    EXPECT_THAT(capture.Messages(LogKind::Error), Contains(HasSubstr("Can't load `Nowhere` scene")));
    EXPECT_THAT(capture.Messages(LogKind::Log), testing::Not(Contains(HasSubstr("loaded in"))));
}

TEST_F(LevelLoaderTest, ABrokenLevelIsReportedAndTheLastGoodOneComesBack) {
    LogCapture capture;
    // Replaces the valid file the fixture wrote. The build list only maps the name to this path,
    // so the broken content is met when the level is loaded. Layer 40 lies outside the accepted 0
    // to 31.
    assets.Write("levels/Level_1.json", R"({"format": 1, "objects": [{"id": 1, "name": "A", "layer": 40}]})");
    std::vector<std::string> failed;
    loader->EventFailLoading.Add([&](const std::string& scene, const std::string& why) { failed.push_back(scene + ": " + why); });
    EXPECT_FALSE(manager->LoadPreviousLevel()) << "nothing loaded yet: nothing to go back to";
    manager->LoadLevel(0);
    ASSERT_TRUE(RunUntil([&] { return Loaded("Level_0"); }));
    // Level_0 is unloaded before Level_1 fails, which leaves no level loaded at all; the return
    // below therefore has to load Level_0 again.
    manager->UnloadCurrentAndLoad(1);
    ASSERT_TRUE(RunUntil([&] { return !failed.empty(); }));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_THAT(failed[0], HasSubstr("Level_1: assets/levels/Level_1.json: /objects/0/layer: expected a layer from 0 to 31"));
    EXPECT_FALSE(manager->IsLevelLoaded());
    bool loaded = false;
    // Registered after the failure, so the flag can only be set by the load that LoadPreviousLevel
    // starts.
    manager->OnLoaded([&] { loaded = true; });
    EXPECT_TRUE(manager->LoadPreviousLevel());
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    EXPECT_TRUE(Loaded("Level_0"));
}

TEST_F(LevelLoaderTest, UnloadingWithoutASceneStillLoadsTheNextOne) {
    LogCapture capture;
    // With no current scene the unload half logs an error, but the load half must still run, or
    // the game would be left without a level.
    loader->UnloadCurrentAndLoad("Level_2");
    ASSERT_TRUE(RunUntil([&] { return Loaded("Level_2"); }));
    EXPECT_THAT(capture.Messages(LogKind::Error), Contains(HasSubstr("Can't unload")));
}

} // namespace
