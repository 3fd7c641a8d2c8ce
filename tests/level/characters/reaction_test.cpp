// How the level reacts to deaths: the zombie counter and the hostage's cheer, and the chain
// zombie that only a ragdoll's body can kill.
#include "characters_fixture.h"
#include "level/characters/part_ragdoll.h"
#include "level/characters/part_zombie.h"
#include "level/characters/ragdoll_controller.h"
#include "level/locations/target_marker.h"
#include "platform/anim/animator.h"

namespace characters_test {
namespace {

// Four deaths must leave the hostage calm and shooting off; the fifth brings the count to zero and
// triggers both reactions, one at once and one delayed.
TEST_F(CharactersTest, TheLastZombiesDeathMakesTheHostageWaveAfterHappyDelay) {
    Corvane::Hostage& hostage = PlaceHostage({-3.0f, 0.0f, 0.0f});
    std::vector<Corvane::Zombie*> zombies;
    // The zombies stand at x 0, 1.2, 2.4, 3.6 and 4.8, and they are placed before the controller
    // is initialized so that it finds all five.
    for (int i = 0; i < 5; ++i) zombies.push_back(&Must(Place("Zombie", {1.2f * i, 0.0f, 0.0f}).Get<Corvane::Zombie>()));
    auto& controller = level.CreateChild("RagdollController").Add<Corvane::RagdollController>();
    controller.Hostage = &hostage;
    controller.Initialize();
    controller.Activate();
    ASSERT_EQ(controller.CountOnLevel(), 5);
    for (auto* zombie : zombies) EXPECT_TRUE(zombie->IsActive) << "the controller activates every zombie";
    auto& animator = *hostage.Object().Get<platform::Animator>();

    for (int i = 0; i < 4; ++i) zombies[static_cast<std::size_t>(i)]->Die(true);
    Run(1.5f);
    EXPECT_EQ(controller.CountOnLevel(), 1);
    EXPECT_FALSE(animator.IsInState("wave"));
    EXPECT_FALSE(shooting->IsActive);

    zombies[4]->Die(true);
    // No frame has run since the last death, so shooting must be switched on inside the Die call
    // itself.
    EXPECT_TRUE(shooting->IsActive) << "shooting is allowed again";
    // The two runs end 0.1 s before and 0.1 s after HappyDelay. The delay is read from the
    // hostage, so the test keeps working when its value changes.
    Run(hostage.HappyDelay - 0.1f);
    EXPECT_FALSE(animator.IsInState("wave")) << "not before HappyDelay";
    Run(0.2f);
    EXPECT_TRUE(animator.IsInState("wave"));
    EXPECT_FALSE(hostage.IsDied());
}

TEST_F(CharactersTest, ARagdollControllerThatIsGoneHearsNoMoreDeaths) {
    auto& controller = level.CreateChild("RagdollController").Add<Corvane::RagdollController>();
    controller.Initialize();
    // The object is destroyed at once, without waiting for a frame, so the controller reference
    // must not be used from here on.
    controller.Object().DestroyImmediate();
    auto& zombie = level.CreateChild("Zombie").Add<Corvane::Zombie>();
    zombie.Activate();
    zombie.Die(false);  // would reach a destroyed controller if it were still subscribed
    EXPECT_TRUE(zombie.IsDied());
}

// One row of the test: whether the thrown ball is marked as a ragdoll's body, and whether the
// zombie is expected to die from its touch.
struct Touch {
    bool byRagdoll;
    bool dies;
};

class ChainZombieTest : public CharactersTest, public ::testing::WithParamInterface<Touch> {};

// Both rows throw the same ball from the same place at the same speed. The PartRagdoll component
// is the single difference, so the outcome can be put down to it.
TEST_P(ChainZombieTest, OnlyARagdollsBodyKillsAChainZombie) {
    platform::SceneObject& hanging = Place("Zombie2", {0.0f, 0.5f, 0.0f});
    auto& zombie = Must(hanging.Get<Corvane::Zombie2>());
    Run(0.1f);
    ASSERT_TRUE(zombie.IsActive) << "it activates itself";
    platform::SceneObject& torso = *hanging.FindChild("Torso");
    ASSERT_NE(torso.Get<Corvane::PartZombie>(), nullptr) << "every collider object is marked";
    // The ball starts 1 to the left of the torso and moves at 4 per second, so it arrives within
    // about 0.25 s of the 0.5 s run.
    platform::RigidBody& ball = Throw(torso.GetTransform().Position() + platform::Vector3{-1.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f});
    // The mark is added before the next frame runs, so it is already there when the ball makes
    // contact.
    if (GetParam().byRagdoll) ball.Object().Add<Corvane::PartRagdoll>();
    int taken = 0;
    // The comparison adds one only if the reported transform is this zombie's root, so a report
    // about another target or about one of its parts would not be counted.
    Corvane::TargetMarker::EventGeted.Add(player->Life(),
                                          [&](platform::Transform* target) { taken += target == &hanging.GetTransform(); });

    Run(0.5f);

    EXPECT_EQ(zombie.IsDied(), GetParam().dies);
    EXPECT_EQ(hanging.Get<platform::Animator>()->Enabled(), !GetParam().dies);
    // How many pieces the ball brushes depends on the simulation, so only zero or more than zero
    // is checked below.
    int touched = 0;
    for (auto* part : hanging.FindAllInChildren<Corvane::PartZombie>())
        touched += part->Object().Layer() == Corvane::PartZombie::kTouchedLayer;
    EXPECT_EQ(touched > 0, GetParam().dies) << "a touched piece moves to its own layer";
    EXPECT_EQ(Played(), GetParam().dies ? "Pain_1" : "") << "one cry, however many pieces were touched";
    EXPECT_EQ(taken, GetParam().dies ? 1 : 0) << "its death takes one target of the location";
    EXPECT_NE(hanging.Get<Corvane::Zombie2>(), nullptr) << "nothing of it is removed";
}

// The suffix comes from byRagdoll, which differs between the rows; parameterized test names have
// to be unique.
INSTANTIATE_TEST_SUITE_P(Zombie2, ChainZombieTest, ::testing::Values(Touch{true, true}, Touch{false, false}),
                         [](const auto& info) { return info.param.byRagdoll ? std::string("Ragdoll") : std::string("Ball"); });

} // namespace
} // namespace characters_test
