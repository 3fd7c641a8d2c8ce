#include <bit>
#include <cstdint>

#include "physics_fixture.h"

namespace platform::physics::testing {
namespace {

// Stacked crates, a hinged pendulum and a dangling chain held by configurable joints, pushed a
// little off balance, stepped for 10 s. Returns a hash of every body's final pose bits.
std::uint64_t RunScene() {
    World world;
    ColliderDesc floor;
    floor.shape = Shape::Box({40, 1, 40});
    floor.pose.position = {0, -0.5f, 0};
    world.CreateCollider(floor);

    std::vector<BodyId> bodies;
    const auto add = [&](Vector3 position, Shape shape, float mass) {
        BodyDesc desc;
        desc.pose.position = position;
        desc.mass = mass;
        const BodyId id = world.CreateBody(desc);
        ColliderDesc collider;
        collider.shape = std::move(shape);
        world.CreateCollider(collider, id);
        bodies.push_back(id);
        return id;
    };
    for (int i = 0; i < 6; ++i) add({0.05f * i, 0.5f + i * 1.0f, 0}, Shape::Box({1, 1, 1}), 1.0f);

    const BodyId bob = add({4, 2, 0}, Shape::Sphere(0.3f), 2.0f);
    HingeDesc hinge;
    hinge.body = bob;
    hinge.anchor = {0, 2, 0};
    hinge.axis = Vector3::forward;
    world.CreateHinge(hinge);
    world.SetVelocity(bob, {3, 0, 0});

    BodyId previous{};
    for (int i = 0; i < 6; ++i) {
        const BodyId link = add({-4, 6.0f - 0.6f * i, 0}, Shape::Capsule(0.1f, 0.6f), 0.5f);
        ConfigurableDesc joint;
        joint.body = link;
        joint.connected = previous;
        joint.anchor = {0, 0.3f, 0};
        joint.axis = Vector3::up;
        joint.secondaryAxis = Vector3::right;
        joint.angularXMotion = Motion::Limited;
        joint.twist = {-20, 20};
        joint.angularYMotion = Motion::Limited;
        joint.swing1Limit = 40;
        joint.angularZMotion = Motion::Limited;
        joint.swing2Limit = 40;
        world.CreateConfigurable(joint);
        previous = link;
    }
    world.SetVelocity(previous, {2, 0, 1});
    world.AddForce(bodies[5], {30, 0, 0}, ForceMode::Impulse);  // knock the top crate off

    for (int step = 0; step < 500; ++step) world.Step(kStep);

    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    const auto mix = [&](float value) {
        hash ^= std::bit_cast<std::uint32_t>(value);
        hash *= 1099511628211ull;
    };
    for (BodyId id : bodies) {
        const Pose pose = world.GetPose(id);
        for (float v : {pose.position.x, pose.position.y, pose.position.z, pose.rotation.x, pose.rotation.y,
                        pose.rotation.z, pose.rotation.w})
            mix(v);
    }
    return hash;
}

TEST(DeterminismTest, SameSceneTwiceGivesTheSameBits) { EXPECT_EQ(RunScene(), RunScene()); }

// Refresh this on purpose, in the same commit, whenever a change to the physics (ours or the
// Bullet package) is meant to move things; a change here that nobody meant is a bug.
constexpr std::uint64_t kStoredHash = 0x3d9793dceb66958ull;

TEST(DeterminismTest, MatchesTheStoredRun) {
    EXPECT_EQ(RunScene(), kStoredHash) << std::hex << "got 0x" << RunScene();
}

} // namespace
} // namespace platform::physics::testing
