// When each hook runs, and in which order.
#include <stdexcept>

#include "scene_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives a small world by hand and compares the text that Recorder components log from their hooks
// with an exact expected list. A test builds objects, flips active or enabled flags and then runs
// frames. Creation and enable hooks fire inside the call that makes a component live, while the
// first-frame hook waits for a frame. Events() keeps growing until a test clears it, so a later
// expectation repeats earlier entries, and Only() narrows the list to the named kinds without
// changing their order.
class SceneHooks : public SceneTest {};

TEST_F(SceneHooks, LoadedSceneCreatesEverythingBeforeAnyFirstFrameHook) {
    world.Scenes().Catalog().Add({"Level", 1, [](Scene& level) {
                                      SceneObject& a = level.CreateObject("A");
                                      a.Add<Recorder>("A");
                                      a.CreateChild("A1").Add<Recorder>("A1");
                                      level.CreateObject("B").Add<Recorder>("B");
                                      // Checked inside the builder, because LoadNow has already
                                      // run the hooks by the time it returns.
                                      EXPECT_THAT(Events(), IsEmpty()) << "nothing runs while a scene is built";
                                  }});
    world.Scenes().LoadNow("Level");
    // Creation and enabling alternate per component: A is enabled before A1 is created. No hook
    // may therefore count on a later object having been created yet.
    EXPECT_THAT(Events(), ElementsAre("A.created", "A.enabled", "A1.created", "A1.enabled", "B.created", "B.enabled"));

    world.RunFrame();
    // The list still holds the entries from the load, so one comparison shows the last creation,
    // B, coming before the first start, A.
    EXPECT_THAT(Only({"created", "first"}),
                ElementsAre("A.created", "A1.created", "B.created", "A.first", "A1.first", "B.first"));
}

TEST_F(SceneHooks, FirstFrameHookRunsOnceBeforeAnyStepOrFrameHook) {
    Recorded("A");
    Events().clear();
    world.RunFrames(4);  // 4/60 s hold three 0.02 s steps, in frames 2, 3 and 4
    // Time left over after each frame is 1/60 s, then 0.0133, 0.01 and 0.0067 s. Frame 1 thus has
    // no step, and the other three run one step each, ahead of their frame hook.
    EXPECT_THAT(Events(), ElementsAre("A.first", "A.frame", "A.late", "A.step", "A.frame", "A.late", "A.step",
                                      "A.frame", "A.late", "A.step", "A.frame", "A.late"));
}

TEST_F(SceneHooks, FirstFrameHookComesAtTheNextPhaseEvenInsidePhysicsSteps) {
    world.RunFrame();  // the accumulator now holds 1/60 s, so the next frame starts with a step
    Recorded("A");
    world.RunFrame();
    // 2/60 s is more than 0.02 s, so this frame opens with a step. The first-frame hook has to
    // precede that step and not merely the frame hook.
    EXPECT_THAT(Only({"first", "step", "frame"}), ElementsAre("A.first", "A.step", "A.frame"));
}

TEST_F(SceneHooks, ObjectsMadeInactiveWaitForTheirFirstActivation) {
    SceneObject& object = scene.CreateObject("A");
    // Must come before Add: on an active object the component would be created and enabled at
    // once.
    object.SetActive(false);
    object.Add<Recorder>("A");
    object.CreateChild("A1").Add<Recorder>("A1");
    world.RunFrames(3);
    EXPECT_THAT(Events(), IsEmpty());

    object.SetActive(true);
    // One activation of the parent also creates the waiting child, parent first, before SetActive
    // returns.
    EXPECT_THAT(Events(), ElementsAre("A.created", "A.enabled", "A1.created", "A1.enabled"));
    world.RunFrame();
    EXPECT_THAT(Only({"first"}), ElementsAre("A.first", "A1.first"));
}

TEST_F(SceneHooks, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    SceneObject& object = scene.CreateObject("A");
    object.SetActive(false);
    Recorder& recorder = object.Add<Recorder>("A");
    recorder.SetEnabled(false);
    object.SetActive(true);
    world.RunFrames(2);
    // Activating the object is enough for the creation hook, but the enable and first-frame hooks
    // also need the component's own flag.
    EXPECT_THAT(Events(), ElementsAre("A.created"));

    recorder.SetEnabled(true);
    EXPECT_THAT(Events(), ElementsAre("A.created", "A.enabled"));
    world.RunFrame();
    EXPECT_THAT(Only({"first"}), ElementsAre("A.first"));
}

TEST_F(SceneHooks, ComponentAddedToAnActiveObjectIsCreatedAndEnabledAtOnce) {
    SceneObject& object = scene.CreateObject("A");
    object.Add<Recorder>("A");
    EXPECT_THAT(Events(), ElementsAre("A.created", "A.enabled"));
}

TEST_F(SceneHooks, EnableAndDisableFollowActiveInHierarchyInPreOrder) {
    Recorder& parent = Recorded("P");
    Recorded("C", &parent.Object());
    Recorder& sleeper = Recorded("S", &parent.Object());
    sleeper.Object().SetActive(false);
    // Drops the creation entries and the ones caused by putting S to sleep, so that the lists
    // below hold just the parent's changes.
    Events().clear();

    parent.Object().SetActive(false);
    EXPECT_THAT(Events(), ElementsAre("P.disabled", "C.disabled"));
    // Child 0 is C. Its own flag stays true while the parent switches it off, which is why it
    // comes back below without a call on C itself.
    EXPECT_FALSE(parent.Object().Child(0).ActiveInHierarchy());
    EXPECT_TRUE(parent.Object().Child(0).ActiveSelf());

    Events().clear();
    parent.Object().SetActive(true);
    EXPECT_THAT(Events(), ElementsAre("P.enabled", "C.enabled")) << "S keeps its own inactive flag";
    EXPECT_FALSE(sleeper.Object().ActiveInHierarchy());
}

TEST_F(SceneHooks, CreationHookMayDeactivateItsOwnObject) {
    SceneObject& object = scene.CreateObject("A");
    object.SetActive(false);
    // The hook runs in the middle of the activation. Turning the object off there must stop the
    // rest of it: A is not enabled and A1 is not even created.
    object.Add<Recorder>("A").on_created = [](Recorder& self) { self.Object().SetActive(false); };
    object.CreateChild("A1").Add<Recorder>("A1");
    object.SetActive(true);
    world.RunFrame();
    EXPECT_THAT(Events(), ElementsAre("A.created"));

    // The second activation picks up where the first stopped: A goes straight to enabled, and A1
    // gets its creation hook now.
    object.SetActive(true);
    world.RunFrame();
    EXPECT_THAT(Only({"created", "enabled", "first"}),
                ElementsAre("A.created", "A.enabled", "A1.created", "A1.enabled", "A.first", "A1.first"))
        << "no second creation hook";
}

TEST_F(SceneHooks, DisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
    Recorder& recorder = Recorded("A");
    // Disabling takes back the pending first-frame hook without using it up, so it is still due
    // after the component is enabled again.
    recorder.SetEnabled(false);
    world.RunFrame();
    EXPECT_THAT(Only({"first"}), IsEmpty());
    recorder.SetEnabled(true);
    world.RunFrame();
    EXPECT_THAT(Only({"first"}), ElementsAre("A.first"));
}

TEST_F(SceneHooks, DestroyHookRunsOnceAfterTheDisableHook) {
    Recorder& recorder = Recorded("A");
    world.RunFrame();
    Events().clear();
    recorder.Object().Destroy();
    // A repeated call on an object already due for destruction must not add a second pair of
    // hooks.
    recorder.Object().Destroy();
    world.RunFrames(2);
    EXPECT_THAT(Events(), ElementsAre("A.disabled", "A.destroyed"));
}

TEST_F(SceneHooks, NeverActiveObjectGetsNoDestroyHook) {
    SceneObject& object = scene.CreateObject("A");
    object.SetActive(false);
    object.Add<Recorder>("A");
    object.Destroy();
    world.RunFrame();
    // The destroy hook is paired with the creation hook. An object that was never activated had no
    // creation, so it has nothing to undo.
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(SceneHooks, OrderIsScenesInLoadOrderThenPreOrderThenAttachOrder) {
    world.Scenes().Catalog().Add({"Second", 2, [](Scene& s) { s.CreateObject("S").Add<Recorder>("S"); }});
    SceneObject& a = scene.CreateObject("A");
    a.Add<Recorder>("A1");
    a.Add<SpecialRecorder>("A2");  // hooks inherited from its base are dispatched too
    a.CreateChild("Child").Add<Recorder>("AC");
    world.Scenes().LoadNow("Second");
    scene.CreateObject("Late").Add<Recorder>("L");  // a new root of the first scene
    world.RunFrame();
    // The first frame only gets the first-frame hooks out of the way; the order is read from a
    // second, settled frame.
    Events().clear();
    world.RunFrame();
    // L was added after S but comes before it, since scene order outranks the time of creation.
    // Within the first scene, A's child comes before the next root.
    EXPECT_THAT(Only({"frame"}), ElementsAre("A1.frame", "A2.frame", "AC.frame", "L.frame", "S.frame"));
}

TEST_F(SceneHooks, ExceptionInAHookIsLoggedAndTheNextComponentRuns) {
    console::LogCapture log;
    Recorder& thrower = Recorded("T");
    thrower.on_frame = [](Recorder&) { throw std::runtime_error("boom"); };
    Recorded("N");
    world.RunFrame();
    EXPECT_THAT(Only({"frame"}), ElementsAre("T.frame", "N.frame"));
    // A fatal check, because the next line indexes the list.
    ASSERT_EQ(log.Messages(LogKind::Exception).size(), 1u);
    EXPECT_NE(log.Messages(LogKind::Exception)[0].find("boom"), std::string::npos);
    EXPECT_EQ(log.Lines().back().context, "T (Recorder)");

    world.RunFrame();
    EXPECT_THAT(Only({"frame"}), ElementsAre("T.frame", "N.frame", "T.frame", "N.frame"))
        << "a throwing component keeps getting its hooks";
}

TEST_F(SceneHooks, HooksAddedDuringAPassWaitForTheirFirstFrame) {
    Recorder& spawner = Recorded("A");
    spawner.on_frame = [this](Recorder& self) {
        self.on_frame = nullptr;
        Recorded("New");
    };
    world.RunFrame();
    // New is created at once, inside A's frame hook, yet the pass already under way gives it
    // neither a first-frame hook nor a frame hook.
    EXPECT_THAT(Only({"created", "first", "frame"}),
                ElementsAre("A.created", "A.first", "A.frame", "New.created"));
    world.RunFrame();
    // The first two entries are left from frame 1. In frame 2 New starts before A's frame hook,
    // since first-frame hooks run ahead of the whole frame pass.
    EXPECT_THAT(Only({"first", "frame"}), ElementsAre("A.first", "A.frame", "New.first", "A.frame", "New.frame"));
}

} // namespace
} // namespace platform::testing
