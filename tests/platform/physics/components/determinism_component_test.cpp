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

} // namespace
} // namespace platform::testing
