// The ragdolls: a killed zombie's ragdoll takes over and its bodies stay joined; the pooled
// ragdolls come back in their saved pose.
#include "characters_fixture.h"
#include "level/characters/base_ragdoll.h"
#include "level/characters/part_ragdoll.h"
#include "level/characters/ragdolls_generator.h"
#include "mechanics/triggers/markers.h"
#include "platform/log/capture.h"
#include "platform/physics/components/joint_types.h"

namespace characters_test {
namespace {

TEST_F(CharactersTest, AKilledZombiesRagdollFallsWithItsBodiesJoined) {
    Corvane::Zombie& zombie = PlaceZombie();
    Run(0.1f);
    Throw({-1.5f, 1.2f, 0.0f}, {8.0f, 0.0f, 0.0f}, 2.0f);
    Run(0.3f);
    ASSERT_TRUE(zombie.IsDied());
    platform::SceneObject& container = *zombie.Object().FindChild("RagdollContainer");
    // Taken once the zombie is dead and before the long run, so the drop checked at the end is the
    // ragdoll's own fall and not the zombie's movement before it.
    const float headStart = zombie.Head->GetTransform().Position().y;

    Run(3.0f);

    auto bodies = container.FindAllInChildren<platform::RigidBody>();
    // The counts are asserted before the loops because an empty list would let every check inside
    // them pass. Six bodies held by five joints form one connected piece, with one body that
    // carries no joint of its own.
    ASSERT_EQ(bodies.size(), 6u);
    for (platform::RigidBody* body : bodies) {
        auto* part = body->Object().Get<Corvane::PartRagdoll>();
        ASSERT_NE(part, nullptr) << body->Object().Name() << " is marked as a ragdoll's body";
        EXPECT_TRUE(part->IsActive);
        EXPECT_EQ(body->mass, 1.0f) << "the ragdoll's Mass";
    }
    auto joints = container.FindAllInChildren<platform::ConfigurableJoint>();
    ASSERT_EQ(joints.size(), 5u);
    for (platform::ConfigurableJoint* joint : joints) {
        // The anchor is stored in the joint's own space, so it is brought into world space before
        // it is compared with the point on the connected body. A held joint keeps the two
        // together, and 0.05 leaves room for solver drift after three seconds of falling.
        const platform::Vector3 here = joint->GetTransform().TransformPoint(joint->anchor);
        EXPECT_LT((here - joint->WorldConnectedAnchor()).Magnitude(), 0.05f)
            << joint->Object().Name() << " stays on the torso";
    }
    EXPECT_LT(zombie.Head->GetTransform().Position().y, headStart - 0.5f) << "the ragdoll collapsed";
    // The lower bound matters as much as the drop: a head that fell through the floor would also
    // pass the check above.
    EXPECT_GT(zombie.Head->GetTransform().Position().y, 0.0f) << "and lies on the floor";
}

TEST_F(CharactersTest, TheGeneratorsPoolShowsRagdollsInTurnInTheirSavedPose) {
    auto& pool = level.CreateChild("Pool");
    auto& generator = level.CreateChild("Generator").Add<Corvane::RagdollsGenerator>();
    auto ragdollPrefab = resources.Load<platform::Prefab>("prefabs/characters/MaleRagdoll");
    ASSERT_TRUE(ragdollPrefab);
    // The list takes pointers to mutable objects while the prefab gives out a const root. The
    // generator must leave that root unchanged, since the saved pose is read from it further down.
    generator.ListPrefabRagdolls = {const_cast<platform::SceneObject*>(&ragdollPrefab->Root())};
    generator.CountItems = 2;
    generator.RagdollParent = &pool.GetTransform();

    // Called by hand with no frame run afterwards, so the pool has to be complete when the call
    // returns.
    generator.Initialize();

    ASSERT_EQ(generator.PoolSize(), 2u);
    ASSERT_EQ(pool.ChildCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_FALSE(pool.Child(i).ActiveSelf()) << "pooled ragdolls wait hidden";
    auto& first = pool.Child(0);
    auto& second = pool.Child(1);

    generator.ActivateRagdoll({1.0f, 3.0f, 0.0f});
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
    EXPECT_EQ(first.GetTransform().Position(), (platform::Vector3{1.0f, 3.0f, 0.0f}));
    Run(1.0f);
    platform::SceneObject& head = *first.FindChild("Head");
    // Read from the prefab, because the copy in the pool has already moved. Local positions are
    // compared, so placing the whole ragdoll somewhere else does not count as falling.
    const platform::Vector3 savedHead = ragdollPrefab->Root().FindChild("Head")->GetTransform().LocalPosition();
    EXPECT_GT((head.GetTransform().LocalPosition() - savedHead).Magnitude(), 0.5f) << "it fell";

    generator.ActivateRagdoll({-1.0f, 3.0f, 0.0f});
    // With two ragdolls in the pool, three calls use children 0, 1 and 0 again. No frame runs
    // after this call, which is why the pose and velocity below can be compared exactly: one step
    // of gravity would change them.
    generator.ActivateRagdoll({4.0f, 5.0f, 0.0f});  // the first again: taken over while falling
    EXPECT_TRUE(second.ActiveSelf());
    EXPECT_EQ(first.GetTransform().Position(), (platform::Vector3{4.0f, 5.0f, 0.0f}));
    EXPECT_EQ(head.GetTransform().LocalPosition(), savedHead) << "back in its saved pose";
    EXPECT_EQ(head.Get<platform::RigidBody>()->Velocity(), platform::Vector3{}) << "at rest";
}

TEST_F(CharactersTest, AGeneratorWithoutSpawnPointsDropsNothingAndSaysSoOnce) {
    auto ragdollPrefab = resources.Load<platform::Prefab>("prefabs/characters/MaleRagdoll");
    auto& generator = level.CreateChild("Generator").Add<Corvane::RagdollsGenerator>();
    generator.ListPrefabRagdolls = {const_cast<platform::SceneObject*>(&ragdollPrefab->Root())};
    generator.CountItems = 1;
    generator.DelayNew = -2;
    generator.InitializeOnStart = true;
    generator.ActivateOnStart = true;
    // Capturing starts before the first frame, since the generator is set to initialize and
    // activate on start and may warn right there.
    platform::console::LogCapture log;

    Run(0.2f);

    EXPECT_TRUE(generator.IsActive);
    EXPECT_EQ(generator.PoolSize(), 1u);
    // The whole list is compared, so a repeated warning or a different one fails the test too. A
    // missing spawn point neither deactivates the generator nor keeps its pool from being filled.
    EXPECT_EQ(log.Messages(platform::LogKind::Warning),
              std::vector<std::string>{"RagdollsGenerator has no spawn points"});
}

TEST_F(CharactersTest, AGeneratorDropsAtItsMarkedSpawnPointsAndHidesTheMarkers) {
    auto ragdollPrefab = resources.Load<platform::Prefab>("prefabs/characters/MaleRagdoll");
    platform::SceneObject& holder = level.CreateChild("Generator");
    platform::SceneObject& point = holder.CreateChild("Spawn");
    point.GetTransform().SetPosition({2.0f, 6.0f, 0.0f});
    // This component is what makes the child a spawn point. It is placed and marked before the
    // first frame, when the generator starts and looks for its points.
    point.Add<Corvane::TransformData>();
    auto& generator = holder.Add<Corvane::RagdollsGenerator>();
    generator.ListPrefabRagdolls = {const_cast<platform::SceneObject*>(&ragdollPrefab->Root())};
    generator.CountItems = 1;
    generator.InitializeOnStart = true;
    generator.ActivateOnStart = true;

    Run(0.1f);

    EXPECT_EQ(generator.SpawnPointCount(), 1u);
    EXPECT_FALSE(point.ActiveSelf()) << "a marker only marks the place";
    ASSERT_EQ(generator.PoolSize(), 1u);
    // No parent was set for the pool here, so the ragdoll is looked up in the whole world instead
    // of under a known object.
    auto ragdolls = world.FindAll<Corvane::BaseRagdoll>();
    ASSERT_EQ(ragdolls.size(), 1u);
    EXPECT_TRUE(ragdolls[0]->Object().ActiveSelf()) << "dropped";
}

} // namespace
} // namespace characters_test
