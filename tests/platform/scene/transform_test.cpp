// Local and world poses, conversions and re-parenting.
#include "scene_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

// Checks transform arithmetic against numbers worked out by hand, then what re-parenting does to
// pose, scene and activity. The tests share a parent that is moved, turned and scaled, with one
// child below it, so leaving out any of the three steps gives a wrong world value. Values are read
// straight after a write, with no frame run in between. Comparisons allow a small float error,
// wider for rotations than for vectors.
MATCHER_P(Near, expected, "") { return Approximately(arg, expected, 1e-4f); }
MATCHER_P(SameRotation, expected, "") { return Approximately(arg, expected, 1e-2f); }

class SceneTransform : public SceneTest {
protected:
    // Parent at (10, 0, 0), turned 90 degrees about +Y, scaled 2; child 1 forward of it.
    SceneTransform() {
        parent.GetTransform().SetLocalPosition({10, 0, 0});
        parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
        parent.GetTransform().SetLocalScale({2, 2, 2});
        child.GetTransform().SetLocalPosition({0, 0, 1});
    }
    // Declared in order of dependence: child needs parent, and t needs child. Members are ready
    // before the constructor body runs, so the body can set their poses.
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& child = parent.CreateChild("Child");
    Transform& t = child.GetTransform();
};

TEST_F(SceneTransform, WorldValuesFollowTheParentsAtOnce) {
    // Local (0, 0, 1) scaled by 2 is (0, 0, 2), turned about +Y is (2, 0, 0), and moved by 10 is
    // (12, 0, 0).
    EXPECT_THAT(t.Position(), Near(Vector3{12, 0, 0})) << "forward turned to +X, times 2";
    EXPECT_THAT(t.Forward(), Near(Vector3::right));
    EXPECT_THAT(t.Right(), Near(Vector3::back));
    EXPECT_THAT(t.Up(), Near(Vector3::up));
    EXPECT_THAT(t.LossyScale(), Near(Vector3{2, 2, 2}));

    parent.GetTransform().SetLocalPosition({0, 5, 0});
    EXPECT_THAT(t.Position(), Near(Vector3{2, 5, 0}));
    parent.SetActive(false);
    parent.GetTransform().SetLocalPosition({0, 6, 0});
    EXPECT_THAT(t.Position(), Near(Vector3{2, 6, 0})) << "inactive objects too";
}

TEST_F(SceneTransform, WorldWritesBecomeLocalValues) {
    t.SetPosition({10, 0, 4});
    // The offset from the parent is (0, 0, 4); undoing the turn gives (-4, 0, 0) and undoing the
    // scale gives (-2, 0, 0).
    EXPECT_THAT(t.LocalPosition(), Near(Vector3{-2, 0, 0}));
    t.SetRotation(Quaternion::identity);
    // Cancelling the parent's 90 degrees takes a local turn of -90, which reads back as 270.
    EXPECT_THAT(t.LocalEulerAngles(), Near(Vector3{0, 270, 0}));
    t.SetEulerAngles({0, 180, 0});
    EXPECT_THAT(t.LocalRotation(), SameRotation(Quaternion::FromEuler(0, 90, 0)));
}

TEST_F(SceneTransform, PointDirectionAndVectorConversionsRoundTrip) {
    const Vector3 local{1, 2, 3};
    const Vector3 world = t.TransformPoint(local);
    // Adding the child's offset gives (1, 2, 4), the scale (2, 4, 8), the turn (8, 4, -2) and the
    // parent's position (18, 4, -2).
    EXPECT_THAT(world, Near(Vector3{12 + 6, 4, -2}));
    EXPECT_THAT(t.InverseTransformPoint(world), Near(local));
    EXPECT_THAT(t.TransformDirection(Vector3::forward), Near(Vector3::right)) << "no scale on directions";
    // A vector is turned and scaled but not moved, so its length doubles; a direction is only
    // turned.
    EXPECT_THAT(t.TransformVector(Vector3::forward), Near(Vector3{2, 0, 0}));
    EXPECT_THAT(t.InverseTransformDirection(Vector3::right), Near(Vector3::forward));
    EXPECT_THAT(t.InverseTransformVector(Vector3{2, 0, 0}), Near(Vector3::forward));
    EXPECT_TRUE(Approximately(t.LocalToWorldMatrix() * t.WorldToLocalMatrix(), Matrix4x4::identity, 1e-5f));
}

TEST_F(SceneTransform, LocalEulerAnglesReadBackAsWrittenWrappedIntoRange) {
    // A read-modify-write of one angle must not disturb the others, even at a steep pitch.
    t.SetLocalEulerAngles({90, 30, -10});
    // At a pitch of 90, yaw and roll turn about the same axis, so the rotation alone could not
    // give back 30 and 350. The written angles have to be remembered.
    EXPECT_THAT(t.LocalEulerAngles(), Near(Vector3{90, 30, 350}));
    Vector3 angles = t.LocalEulerAngles();
    angles.z += 20;
    t.SetLocalEulerAngles(angles);
    // 350 + 20 is 370, which wraps to 10.
    EXPECT_THAT(t.LocalEulerAngles(), Near(Vector3{90, 30, 10}));
    EXPECT_THAT(t.LocalRotation(), SameRotation(Quaternion::FromEuler(90, 30, 10)));

    // Writing a rotation must replace the remembered angles, or the old 90, 30, 10 would be read
    // back.
    t.SetLocalRotation(Quaternion::FromEuler(10, 20, 30));
    EXPECT_THAT(t.LocalEulerAngles(), Near(Vector3{10, 20, 30}));
}

TEST_F(SceneTransform, LookAtTurnsForwardTowardsTheTarget) {
    SceneObject& eye = scene.CreateObject("Eye");
    eye.GetTransform().SetPosition({0, 0, -5});
    eye.GetTransform().LookAt(Vector3{0, 5, 0});
    EXPECT_THAT(eye.GetTransform().Forward(), Near(Vector3{0, 5, 5}.Normalized()));
    // The target is 45 degrees above the eye. Positive pitch tips forward down, so looking up is
    // -45, read as 315.
    EXPECT_THAT(eye.GetTransform().EulerAngles(), Near(Vector3{315, 0, 0})) << "pitch up, no roll";
    eye.GetTransform().LookAt(eye.GetTransform().Position());  // no direction: unchanged
    EXPECT_THAT(eye.GetTransform().Forward(), Near(Vector3{0, 5, 5}.Normalized()));
}

TEST_F(SceneTransform, ReparentingKeepsTheWorldPoseOrTheLocalPose) {
    SceneObject& other = scene.CreateObject("Other");
    other.GetTransform().SetLocalPosition({0, 3, 0});
    const Vector3 worldBefore = t.Position();
    const Quaternion rotationBefore = t.Rotation();

    // Keeping the world pose is the default. The child stays at (12, 0, 0), so its local position
    // under "Other" becomes (12, -3, 0).
    child.SetParent(&other);
    EXPECT_THAT(t.Position(), Near(worldBefore));
    EXPECT_THAT(t.Rotation(), SameRotation(rotationBefore));
    // "Other" has no scale of its own, so the child's local scale has to take over the factor 2.
    EXPECT_THAT(t.LossyScale(), Near(Vector3{2, 2, 2}));
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(&other.Child(0), &child);

    const Vector3 local = t.LocalPosition();
    // With false the local values stay and the world pose changes instead.
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    EXPECT_THAT(t.LocalPosition(), Near(local));
    EXPECT_EQ(t.Parent(), &parent.GetTransform());

    child.SetParent(nullptr);
    EXPECT_EQ(scene.Root(scene.RootCount() - 1).Name(), "Child") << "a root last in its scene";
    EXPECT_THROW(parent.SetParent(&parent), std::invalid_argument);
}

TEST_F(SceneTransform, ParentingUnderAnotherScenesObjectMovesIntoThatScene) {
    Scene& other = world.Scenes().CreateScene("Other");
    SceneObject& holder = other.CreateObject("Pools");
    child.SetParent(&holder);
    EXPECT_EQ(child.GetScene(), &other);
    SceneObject& grandchild = child.CreateChild("Grandchild");
    EXPECT_EQ(grandchild.GetScene(), &other);

    // This also ends the fixture's parent object, so only objects that moved to the other scene
    // may be used afterwards.
    world.Scenes().UnloadNow(scene);
    EXPECT_EQ(holder.ChildCount(), 1u) << "survives the unload of its first scene";
}

TEST_F(SceneTransform, ReparentingUpdatesActivityAndHooks) {
    SceneObject& sleeping = scene.CreateObject("Sleeping");
    sleeping.SetActive(false);
    child.Add<Recorder>("C");
    Events().clear();
    child.SetParent(&sleeping);
    EXPECT_FALSE(child.ActiveInHierarchy());
    child.SetParent(&parent);
    // One hook for each move, as each one changes whether the child is active in its hierarchy.
    EXPECT_THAT(Events(), ElementsAre("C.disabled", "C.enabled"));
    // The child is back below parent by now, so this would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::invalid_argument) << "no cycles";
}

} // namespace
} // namespace platform::testing
