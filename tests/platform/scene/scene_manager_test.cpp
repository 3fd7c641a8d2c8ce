// Loading and unloading scenes, the active scene and the persistent scene.
#include "platform/scene/data_error.h"
#include "scene_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs loads and unloads of three catalog scenes frame by frame and checks when each operation
// progresses, activates, finishes or fails. The fixture registers the builders before each test.
// LoadAsync and UnloadAsync return an operation that moves on as the test runs frames, while
// LoadNow and UnloadNow finish or throw within the call. Recorders placed by the builders write to
// the shared event list, so a test clears that list after its setup when only later hooks matter.
class SceneLoading : public SceneTest {
protected:
    SceneLoading() {
        auto& catalog = world.Scenes().Catalog();
        catalog.Add({"Boot", 0, [](Scene& s) { s.CreateObject("Game").Add<Recorder>("game"); }});
        catalog.Add({"Level_01", 1, [](Scene& s) {
                         SceneObject& stage = s.CreateObject("Stage");
                         stage.Add<Recorder>("stage");
                         stage.CreateChild("Cup").Add<Recorder>("cup");
                     }});
        // Throws after one object exists, so the failure meets a half-built scene that has to be
        // discarded.
        catalog.Add({"Broken", 2, [](Scene& s) {
                         s.CreateObject("Half").Add<Recorder>("half");
                         throw DataError("/objects/1/name", "expected a string");
                     }});
    }
    SceneManager& scenes = world.Scenes();
};

TEST_F(SceneLoading, ProgressStallsAtNineTenthsUntilActivationIsAllowed) {
    auto operation = scenes.LoadAsync("Level_01");
    operation->SetAllowActivation(false);
    EXPECT_EQ(operation->Progress(), 0.0f);
    // The first frame reaches 0.9 and two more leave it there, which tells a stall from slow
    // progress.
    for (int frame = 0; frame < 3; ++frame) {
        world.RunFrame();
        EXPECT_EQ(operation->Progress(), 0.9f);
        EXPECT_FALSE(operation->IsDone());
    }
    EXPECT_EQ(scenes.FindScene("Level_01"), nullptr);
    EXPECT_THAT(Events(), IsEmpty()) << "built, not woken";

    operation->SetAllowActivation(true);
    world.RunFrame();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Failed());
    EXPECT_EQ(operation->Progress(), 1.0f);
    ASSERT_NE(scenes.FindScene("Level_01"), nullptr);
    // Each object gets created and enabled together, parent before child. The exact list also
    // shows that the activating frame runs no first-frame hook; those come one frame later.
    EXPECT_THAT(Events(), ElementsAre("stage.created", "stage.enabled", "cup.created", "cup.enabled"));
    world.RunFrame();
    EXPECT_THAT(Only({"first"}), ElementsAre("stage.first", "cup.first"));
}

TEST_F(SceneLoading, AtLeastOneFramePassesBetweenStartAndDone) {
    // Activation is never held back here, so this is the shortest load: one frame to reach 0.9 and
    // a second to finish.
    auto operation = scenes.LoadAsync("Level_01");
    world.RunFrame();
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(operation->Progress(), 0.9f);
    world.RunFrame();
    EXPECT_TRUE(operation->IsDone());
}

TEST_F(SceneLoading, ActivationMayBeAllowedInThePollThatSeesNineTenths) {
    auto operation = scenes.LoadAsync("Level_01");
    operation->SetAllowActivation(false);
    Recorder& loader = Recorded("loader");
    loader.on_frame = [operation](Recorder&) {
        if (operation->Progress() >= 0.9f) operation->SetAllowActivation(true);
    };
    world.RunFrame();
    EXPECT_FALSE(operation->IsDone());
    // Two frames in all, the same as a load that was never held, so allowing activation from a
    // frame hook costs no extra frame.
    world.RunFrame();  // the hook sees 0.9 and allows; the same frame activates
    EXPECT_TRUE(operation->IsDone());
}

TEST_F(SceneLoading, FailedBuildLeavesNothingBehind) {
    console::LogCapture log;
    auto operation = scenes.LoadAsync("Broken");
    world.RunFrames(3);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Failed());
    // The message joins the scene name, the path and the reason given to DataError.
    EXPECT_EQ(operation->Error(), "scene Broken: /objects/1/name: expected a string");
    EXPECT_EQ(scenes.FindScene("Broken"), nullptr);
    EXPECT_EQ(world.FindObject("Half"), nullptr);
    // The recorder on "Half" was attached but never woken, so discarding it must not run a destroy
    // hook either.
    EXPECT_THAT(Events(), IsEmpty());
    EXPECT_THAT(log.Messages(LogKind::Error), ElementsAre(operation->Error()));

    // With no operation to carry the error, the synchronous load passes the builder's exception to
    // the caller.
    EXPECT_THROW(scenes.LoadNow("Broken"), DataError);
    EXPECT_EQ(scenes.FindScene("Broken"), nullptr);
}

TEST_F(SceneLoading, UnknownScenesFailAtOnce) {
    console::LogCapture log;
    auto byName = scenes.LoadAsync("Nowhere");
    auto byIndex = scenes.LoadAsync(42);
    auto unload = scenes.UnloadAsync("Nowhere");
    // No frame has run yet: the operations come back already finished, and each has logged one
    // error.
    for (const auto& operation : {byName, byIndex, unload}) {
        EXPECT_TRUE(operation->IsDone());
        EXPECT_TRUE(operation->Failed());
    }
    EXPECT_EQ(log.Messages(LogKind::Error).size(), 3u);
    EXPECT_THROW(scenes.LoadNow("Nowhere"), std::invalid_argument);
}

TEST_F(SceneLoading, LoadsByBuildIndexAndKnowsWhatIsLoaded) {
    EXPECT_FALSE(scenes.IsLoaded(0));
    scenes.LoadNow(0);
    EXPECT_TRUE(scenes.IsLoaded(0));
    auto operation = scenes.LoadAsync(1);
    world.RunFrames(2);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(scenes.FindScene("Level_01")->BuildIndex(), 1);
    EXPECT_EQ(scenes.ActiveScene(), &scene) << "an additive load leaves the active scene";
    EXPECT_TRUE(scenes.SetActiveScene("Level_01"));
    EXPECT_EQ(scenes.ActiveScene()->BuildIndex(), 1);
    // A refused switch returns false and leaves the earlier choice, Level_01, in place.
    EXPECT_FALSE(scenes.SetActiveScene("Nowhere"));
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Level_01");
}

TEST_F(SceneLoading, UnloadingRunsDisableThenDestroyHooksOfEveryObject) {
    scenes.LoadNow("Level_01");
    // Makes the scene active before it is unloaded, so that the fallback at the end has something
    // to replace.
    scenes.SetActiveScene("Level_01");
    world.RunFrame();
    Events().clear();
    auto operation = scenes.UnloadAsync("Level_01");
    world.RunFrame();
    EXPECT_FALSE(operation->IsDone());
    EXPECT_THAT(Only({"frame"}), ElementsAre("stage.frame", "cup.frame")) << "the scene runs until unloaded";
    world.RunFrame();
    EXPECT_TRUE(operation->IsDone());
    // Every object is disabled before the first is destroyed, so a destroy hook runs when the
    // whole scene is already disabled.
    EXPECT_THAT(Only({"disabled", "destroyed"}),
                ElementsAre("stage.disabled", "cup.disabled", "stage.destroyed", "cup.destroyed"));
    EXPECT_EQ(scenes.FindScene("Level_01"), nullptr);
    EXPECT_EQ(scenes.ActiveScene(), &scene) << "the active scene falls back to the first loaded one";
}

TEST_F(SceneLoading, SingleLoadReplacesAllButThePersistentScene) {
    Recorder& kept = Recorded("kept");
    // Both objects start in Main; this call alone decides which of them survives the single load.
    world.KeepAcrossLoads(kept.Object());
    Recorded("dropped");
    Events().clear();

    auto operation = scenes.LoadAsync(0, LoadMode::Single);
    world.RunFrames(2);
    EXPECT_TRUE(operation->IsDone());
    // Only Boot is counted; the persistent scene is not. Main is gone, so the fixture's scene
    // reference must not be used from here on.
    EXPECT_EQ(scenes.SceneCount(), 1u);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Boot");
    // Only keeps the order of events, not of its arguments: the old scene is torn down before the
    // new one wakes, and "kept" sees neither hook.
    EXPECT_THAT(Only({"destroyed", "created"}), ElementsAre("dropped.destroyed", "game.created"));
    EXPECT_EQ(world.FindObject("kept"), &kept.Object());
    EXPECT_TRUE(kept.IsActiveAndEnabled());
}

TEST_F(SceneLoading, PersistentSceneIsNeverUnloadedAndRunsLast) {
    Recorder& kept = Recorded("kept");
    world.KeepAcrossLoads(kept.Object());
    Recorded("main");
    scenes.LoadNow("Boot");
    world.RunFrame();
    Events().clear();
    world.RunFrame();
    // Main and Boot run in load order, and "kept" comes last although it was created first.
    EXPECT_THAT(Only({"frame"}), ElementsAre("main.frame", "game.frame", "kept.frame"));
    EXPECT_THROW(scenes.UnloadNow(scenes.Persistent()), std::invalid_argument);
    EXPECT_EQ(scenes.Persistent().Name(), "Persistent");
}

TEST_F(SceneLoading, WorldTeardownRunsTheLastDestroyHooks) {
    {
        World inner;
        EXPECT_EQ(&World::Current(), &inner);
        inner.Scenes().CreateScene("Inner").CreateObject("I").Add<Recorder>("inner");
        // Drops the creation events, so the list holds just what the destructor of the inner world
        // causes.
        Events().clear();
    }
    EXPECT_THAT(Events(), ElementsAre("inner.disabled", "inner.destroyed"));
    EXPECT_EQ(&World::Current(), &world) << "the previous world is current again";
}

} // namespace
} // namespace platform::testing
