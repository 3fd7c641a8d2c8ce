// Deferred and immediate destruction, and weak handles.
#include "platform/flow/event.h"
#include "platform/scene/handle.h"
#include "scene_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneDestroy : public SceneTest {};

TEST_F(SceneDestroy, DestroyedObjectReadsAsGoneAtOnceAndLeavesAtTheEndOfTheFrame) {
    SceneObject& parent = scene.CreateObject("Parent");
    Recorder& child = Recorded("Child", &parent);
    Handle<SceneObject> object = &child.Object();
    Handle<Recorder> component = &child;
    world.RunFrame();

    // Destroy() only marks the child. Handles and lookups skip it from here on, while the
    // hierarchy and the hooks wait for the end of the frame.
    child.Object().Destroy();
    EXPECT_EQ(object.Get(), nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    EXPECT_EQ(world.FindObject("Child"), nullptr);
    EXPECT_EQ(parent.FindInChildren<Recorder>(), nullptr);
    EXPECT_EQ(parent.FindChild("Child"), nullptr);
    EXPECT_EQ(parent.ChildCount(), 1u) << "still in the hierarchy until the end of the frame";
    // The log was not cleared after the first frame, so the check picks out the two hooks that
    // matter.
    EXPECT_THAT(Only({"disabled", "destroyed"}), IsEmpty());

    world.RunFrame();
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_THAT(Only({"disabled", "destroyed"}), ElementsAre("Child.disabled", "Child.destroyed"));
}

TEST_F(SceneDestroy, DestroyedDuringAPassGetsNoFurtherCallbacks) {
    Recorder& killer = Recorded("K");
    Recorder& victim = Recorded("V");
    world.RunFrame();
    Events().clear();
    // K was created first and runs first, so V is destroyed before its own turn in the frame pass.
    // It loses both its frame and its late hook, but still gets its disabled and destroyed hooks.
    killer.on_frame = [&victim](Recorder&) { victim.Object().Destroy(); };
    world.RunFrame();
    EXPECT_THAT(Events(), ElementsAre("K.step", "V.step", "K.frame", "K.late", "V.disabled", "V.destroyed"));
}

TEST_F(SceneDestroy, DestroyImmediateRunsHooksAndRemovesAtOnce) {
    SceneObject& parent = scene.CreateObject("Parent");
    Recorder& child = Recorded("Child", &parent);
    Recorded("Grandchild", &child.Object());
    Events().clear();
    child.Object().DestroyImmediate();
    EXPECT_EQ(parent.ChildCount(), 0u);
    // The whole subtree is disabled before any of it is destroyed, parents ahead of children in
    // both rounds. No frame has to run for this.
    EXPECT_THAT(Events(), ElementsAre("Child.disabled", "Grandchild.disabled", "Child.destroyed", "Grandchild.destroyed"));
}

TEST_F(SceneDestroy, DestroyingOneComponentLeavesTheObjectAndItsOtherComponents) {
    SceneObject& object = scene.CreateObject("A");
    Recorder& first = object.Add<Recorder>("R1");
    object.Add<Recorder>("R2");
    world.RunFrame();
    Events().clear();

    first.Destroy();
    EXPECT_EQ(object.Get<Recorder>()->label, "R2") << "lookups skip the destroyed component at once";
    world.RunFrame();
    // R1 gets no frame hook after its Destroy(), and its closing hooks come once R2 has had its
    // turn.
    EXPECT_THAT(Only({"frame", "disabled", "destroyed"}), ElementsAre("R2.frame", "R1.disabled", "R1.destroyed"));
    EXPECT_EQ(object.ComponentCount(), 2u) << "the transform and R2";
}

TEST_F(SceneDestroy, TransformCannotBeDestroyedAlone) {
    console::LogCapture log;
    SceneObject& object = scene.CreateObject("A");
    object.GetTransform().Destroy();
    // The frame gives a deferred removal the chance to happen. The object must survive it, with
    // one error logged.
    world.RunFrame();
    EXPECT_FALSE(object.IsGone());
    EXPECT_EQ(log.Messages(LogKind::Error).size(), 1u);
}

TEST_F(SceneDestroy, DestroyHookMayDestroyMoreInTheSameEndOfFrame) {
    Recorder& first = Recorded("A");
    Recorder& second = Recorded("B");
    // B is destroyed while the end-of-frame removal is already running. That removal has to pick
    // up the new entry, so a single frame empties the scene.
    first.on_destroyed = [&second](Recorder&) { second.Object().Destroy(); };
    first.Object().Destroy();
    world.RunFrame();
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_THAT(Only({"destroyed"}), ElementsAre("A.destroyed", "B.destroyed"));
}

TEST_F(SceneDestroy, ParentDestroyedAfterItsChildEachGetHooksOnce) {
    Recorder& parent = Recorded("P");
    Recorder& child = Recorded("C", &parent.Object());
    // The child is destroyed on its own and again as part of its parent's subtree. It must get its
    // hook for the first and be passed over for the second.
    child.Object().Destroy();
    parent.Object().Destroy();
    world.RunFrame();
    EXPECT_THAT(Only({"destroyed"}), ElementsAre("C.destroyed", "P.destroyed"));
}

TEST(SceneHandle, StaysNullWhenItsSlotIsReused) {
    RegisterTestTypes();
    World world;
    Scene& scene = world.Scenes().CreateScene("Main");
    SceneObject& first = scene.CreateObject("First");
    Handle<SceneObject> stale = &first;
    first.DestroyImmediate();
    SceneObject& second = scene.CreateObject("Second");  // likely takes the freed slot
    EXPECT_EQ(stale.Get(), nullptr);
    EXPECT_EQ(stale, nullptr);
    EXPECT_NE(Handle<SceneObject>(&second).Get(), nullptr);
    // Get() reports a missing object as null, while Must() throws, for callers that cannot go on
    // without it.
    EXPECT_THROW(stale.Must(), NullReferenceError);
}

TEST(SceneHandle, ReachesComponentsThroughTheirInterfaces) {
    RegisterTestTypes();
    World world;
    SceneObject& object = world.Scenes().CreateScene("Main").CreateObject("A");
    PingCounter& counter = object.Add<PingCounter>();
    counter.count = 3;
    // The handle is made from a pointer to the interface, not to the component, yet it must still
    // notice when the component is destroyed.
    Handle<Pingable> pingable = static_cast<Pingable*>(&counter);
    ASSERT_NE(pingable.Get(), nullptr);
    EXPECT_EQ(pingable->Pings(), 3);
    EXPECT_EQ(Handle<Recorder>::FromEntity(&counter).Get(), nullptr) << "a checked conversion from another type";
    counter.Destroy();
    EXPECT_EQ(pingable.Get(), nullptr);
}

TEST(SceneHandle, MustNamesWhatIsMissing) {
    // The pointer is a typed variable because a bare nullptr would not tell Must() which type it
    // is dealing with.
    Recorder* none = nullptr;
    try {
        Must(none, "level camera");
        // Reached when Must() returns normally; without it a missing exception would pass
        // unnoticed.
        FAIL() << "no exception";
    } catch (const NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "missing level camera");
    }
}

} // namespace
} // namespace platform::testing
