// The same scene of components stepped twice gives the very same transforms.
#include <bit>
#include <cstdint>

#include "platform/physics/components/physics_scene_fixture.h"

namespace platform::testing {
namespace {

std::uint64_t Mix(std::uint64_t hash, float value) {
    return (hash ^ std::bit_cast<std::uint32_t>(value)) * 1099511628211ull;
}

// A stack of crates, a hinged pendulum and a chain of capsules; the hash of every transform
// after ten seconds.
std::uint64_t RunScene() {
    World world;
    Scene& scene = world.Scenes().CreateScene("Main");
    std::vector<Transform*> moving;
    scene.CreateObject("Floor").Add<BoxCollider>().SetSize({30.0f, 1.0f, 30.0f});
    scene.Root(0).GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    for (int i = 0; i < 5; ++i) {
        SceneObject& crate = scene.CreateObject("Crate");
        crate.GetTransform().SetPosition({0.05f * i, 0.5f + 1.01f * i, 0.0f});
        crate.Add<BoxCollider>();
        crate.Add<RigidBody>();
        moving.push_back(&crate.GetTransform());
    }
    SceneObject& bob = scene.CreateObject("Bob");
    bob.GetTransform().SetPosition({4.0f, 3.0f, 0.0f});
    bob.Add<SphereCollider>();
    bob.Add<RigidBody>();
    auto& hinge = bob.Add<HingeJoint>();
    hinge.axis = Vector3::forward;
    hinge.anchor = {-2.0f, 2.0f, 0.0f};
    moving.push_back(&bob.GetTransform());
    RigidBody* previous = nullptr;
    for (int i = 0; i < 4; ++i) {
        SceneObject& link = scene.CreateObject("Link");
        link.GetTransform().SetPosition({-5.0f + 1.1f * i, 4.0f, 0.0f});
        auto& capsule = link.Add<CapsuleCollider>();
        capsule.SetHeight(1.0f);
        capsule.SetRadius(0.2f);
        capsule.SetDirection(0);
        RigidBody& body = link.Add<RigidBody>();
        if (previous) {
            auto& joint = link.Add<ConfigurableJoint>();
            joint.anchor = {-0.55f, 0.0f, 0.0f};
            joint.angularYMotion = physics::Motion::Limited;
            joint.swing1Limit = 30.0f;
            joint.SetConnectedBody(previous);
        } else {
            body.SetKinematic(true);
        }
        previous = &body;
        moving.push_back(&link.GetTransform());
    }
    // A small ragdoll (pelvis, spine, two legs) dropped beside the stack.
    const struct {
        const char* name;
        Vector3 position;
        int parent;       // index into bones, -1 for the pelvis
        Vector3 anchor;   // in the bone's own frame
    } bones[] = {{"Pelvis", {-3.0f, 2.0f, 2.0f}, -1, {}},
                 {"Spine", {-3.0f, 2.5f, 2.0f}, 0, {0.0f, -0.25f, 0.0f}},
                 {"LeftLeg", {-3.15f, 1.5f, 2.0f}, 0, {0.0f, 0.25f, 0.0f}},
                 {"RightLeg", {-2.85f, 1.5f, 2.0f}, 0, {0.0f, 0.25f, 0.0f}}};
    std::vector<RigidBody*> ragdoll;
    for (const auto& bone : bones) {
        SceneObject& part = scene.CreateObject(bone.name);
        part.GetTransform().SetPosition(bone.position);
        auto& capsule = part.Add<CapsuleCollider>();
        capsule.SetHeight(0.5f);
        capsule.SetRadius(0.1f);
        ragdoll.push_back(&part.Add<RigidBody>());
        if (bone.parent >= 0) {
            auto& joint = part.Add<ConfigurableJoint>();
            joint.anchor = bone.anchor;
            joint.axis = Vector3::up;
            joint.angularXMotion = joint.angularYMotion = joint.angularZMotion = physics::Motion::Limited;
            joint.twistLimits = {-20.0f, 20.0f};
            joint.swing1Limit = 30.0f;
            joint.swing2Limit = 30.0f;
            joint.SetConnectedBody(ragdoll[bone.parent]);
        }
        moving.push_back(&part.GetTransform());
    }
    ragdoll[0]->SetAngularVelocity({1.0f, 0.0f, 2.0f});
    world.RunFrames(600);
    std::uint64_t hash = 14695981039346656037ull;
    for (const Transform* t : moving) {
        const Vector3 p = t->Position();
        const Quaternion q = t->Rotation();
        for (float v : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) hash = Mix(hash, v);
    }
    return hash;
}

TEST(ComponentDeterminism, TheSameSceneSteppedTwiceGivesIdenticalTransforms) {
    RegisterEar();
    EXPECT_EQ(RunScene(), RunScene());
}

// Refresh this on purpose, in the same commit, whenever a change to the physics or to how the
// components hand scenes to it is meant to move things; a change nobody meant is a bug.
constexpr std::uint64_t kStoredHash = 0x4ea191ee42a7b1d9ull;

TEST(ComponentDeterminism, MatchesTheStoredRun) {
    RegisterEar();
    const std::uint64_t hash = RunScene();
    EXPECT_EQ(hash, kStoredHash) << std::hex << "got 0x" << hash;
}

} // namespace
} // namespace platform::testing
