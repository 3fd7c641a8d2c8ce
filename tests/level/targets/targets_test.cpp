// Targets and coins in a small physics scene: what a ragdoll's body does to them, what anything
// else does, and their fall tests below the lower screen edge.
#include <gtest/gtest.h>

#include <vector>

#include "level/characters/characters_types.h"
#include "level/characters/part_ragdoll.h"
#include "level/locations/locations_controller.h"
#include "level/locations/locations_fixture.h"
#include "level/targets/hit_reaction.h"
#include "level/targets/knockable_target.h"
#include "level/targets/level_coin.h"
#include "level/targets/target_coin.h"
#include "level/targets/targets_types.h"
#include "level/utils/audio_player.h"
#include "level/utils/utils_types.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/audio/components/audio_types.h"
#include "platform/data/prefab.h"
#include "platform/data/resources.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/physics_types.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_system.h"
#include "support/shipped_assets.h"

namespace {

using namespace Corvane;
using level_test::LocationsLevel;
using platform::Handle;
using platform::SceneObject;
using platform::Vector3;

// A test builds a registry, a ledge, something standing on it and a ball flying at it, then lets
// time run. Results are read from the taken counter, the fail controller and handles that turn
// false once their object is destroyed.
class TargetsTest : public LocationsLevel {
protected:
    TargetsTest() {
        platform::RegisterPhysicsTypes();
        RegisterCharacterTypes();
        RegisterTargetTypes();
        MainCamera({0, 2, -12});
        // This marker is the lower screen edge the fall tests compare with; it sits 4 below the
        // rig, well under the ledge.
        down = &Make("DownScreenPosition", rig, {0, -4, 0});
        camera->DownScreenPosition = &down->GetTransform();
        // The event is static and outlives the fixture, and the handler captures this. The
        // destructor has to remove it, or a later test's target would call into a destroyed
        // object.
        subscription = TargetMarker::EventGeted.Add([this](platform::Transform*) { ++taken; });
    }
    ~TargetsTest() override { TargetMarker::EventGeted.Remove(subscription); }

    // The level's registry over what is built so far (the camera rig with its screen edge).
    void Registry() { root->Add<ManagerControllers>(); }

    // A narrow static ledge at the origin, so whatever is knocked off it falls out of view.
    void Ledge() {
        // The box is 1 high and centred at -0.5, so its top lies at y = 0 and it reaches from x =
        // -0.6 to 0.6.
        SceneObject& ledge = Make("Ledge", nullptr, {0, -0.5f, 0});
        ledge.Add<platform::BoxCollider>().size = {1.2f, 1, 2};
    }

    // A body standing on the ledge.
    template <class T>
    T& Standing(bool kinematic = false) {
        // Collider and body are added before T, so both are present when T joins the object.
        SceneObject& object = Make("Target", nullptr, {0, 0.5f, 0});
        object.Add<platform::BoxCollider>();
        auto& body = object.Add<platform::RigidBody>();
        body.isKinematic = kinematic;
        return object.Add<T>();
    }

    // A ball flying at the target from the left; with a PartRagdoll it is a ragdoll's body.
    SceneObject& Ball(bool ragdoll, float speed = 12.0f) {
        // From x = -3 at the default speed of 12 the ball needs at most 0.25 s to reach the
        // target, so the half-second waits in the tests cover the hit. Without gravity it keeps to
        // the height of the target's centre.
        SceneObject& ball = Make("Ball", nullptr, {-3, 0.5f, 0});
        ball.Add<platform::SphereCollider>();
        auto& body = ball.Add<platform::RigidBody>();
        body.mass = 5.0f;
        body.useGravity = false;
        body.SetVelocity({speed, 0, 0});
        // The one difference between the two kinds of ball, so a different outcome comes from this
        // component and not from the impact.
        if (ragdoll) ball.Add<PartRagdoll>();
        return ball;
    }

    SceneObject* down = nullptr;
    platform::Subscription subscription;
    int taken = 0;
};

TEST_F(TargetsTest, ATargetKnockedOffByARagdollIsTakenOnceAndThenDestroyed) {
    Registry();
    Ledge();
    // Held by handle because the target destroys itself during the test.
    Handle<Traget> target = &Standing<Traget>();
    target->FallForce = {0, -20, 0};
    Ball(true);
    Seconds(1.0);
    // Stops the test here if the target is already gone, since the checks below reach through the
    // handle.
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->HasTouched());
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(target->Object().Layer(), 13);
    Seconds(3.0);
    EXPECT_FALSE(target) << "destroyed below the screen edge";
    // Still 1: neither further contacts nor the fall itself may report the target a second time.
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(fail->IsActive) << "a taken target may fall";
}

TEST_F(TargetsTest, ATargetPushedOffByAnythingElseIsNotTakenButStillGoes) {
    Registry();
    Ledge();
    Handle<Traget> target = &Standing<Traget>();
    Ball(false);
    Seconds(1.0);
    ASSERT_TRUE(target);
    EXPECT_FALSE(target->HasTouched());
    Seconds(3.0);
    EXPECT_FALSE(target);
    EXPECT_EQ(taken, 0);
    // The counterpart of the taken target: falling out of view while untouched is what fails the
    // level.
    EXPECT_TRUE(fail->IsActive) << "an untouched target fell out of view";
}

TEST_F(TargetsTest, AStandingTargetOutlivesItsFallTests) {
    Registry();
    Ledge();
    Handle<Traget> target = &Standing<Traget>();
    // Long enough for a target that has been knocked off to be destroyed, as in the tests above,
    // so surviving it means that height decides and not age.
    Seconds(3.0);
    EXPECT_TRUE(target);
    EXPECT_FALSE(fail->IsActive);
}

TEST_F(TargetsTest, ATargetUpWinsTheLocationAtOnce) {
    AddLocation(0, 2, false);
    AddLocation(30, 1);
    auto& controller = AddManager<LocationsController>();
    controller.Activate();
    Seconds(1.1);
    Ledge();
    // Starts kinematic, so the change to a dynamic body checked below is the work of the hit.
    auto& up = Standing<TargetUp>(true);
    SceneObject& flag = Make("Flag", &up.Object(), {0, 1, 0});
    Ball(true);
    Seconds(0.5);
    EXPECT_TRUE(up.HasTouched());
    EXPECT_FALSE(up.Object().Get<platform::RigidBody>()->isKinematic);
    EXPECT_FALSE(flag.ActiveSelf()) << "its first child hides";
    // The win therefore does not travel through the event that ordinary targets raise.
    EXPECT_EQ(taken, 0) << "it raises no target event";
    EXPECT_EQ(controller.CurLocation(), locations[1]) << "two targets still stand, the location is won all the same";
}

TEST_F(TargetsTest, ACoinIsCollectedByARagdollAndLeavesItsEffectBehind) {
    Registry();
    Ledge();
    auto& coin = Standing<TargetCoin>(true);
    // Made as a child of the coin, so it would be destroyed along with it unless the coin detaches
    // it first.
    SceneObject& effect = Make("Sparkle", &coin.Object());
    coin.TakeEffect = &effect.Add<platform::ParticleSystem>();
    Handle<TargetCoin> handle = &coin;
    Ball(true);
    Seconds(0.5);
    EXPECT_FALSE(handle) << "collected and gone";
    EXPECT_EQ(taken, 1);
    // The coin was created without a parent, so moving the effect up one level leaves it at the
    // root of the scene.
    EXPECT_EQ(effect.Parent(), nullptr) << "the effect moved to the coin's parent";
    EXPECT_FALSE(effect.IsGone());
}

TEST_F(TargetsTest, ACoinIsNotCollectedOnceTheLevelHasFailed) {
    Registry();
    Ledge();
    Handle<TargetCoin> coin = &Standing<TargetCoin>(true);
    // The level fails before the ball is launched, so the contact itself is the same as in the
    // collecting test and the failed state alone holds the coin back.
    fail->Activate();
    Ball(true);
    Seconds(0.5);
    EXPECT_TRUE(coin);
    EXPECT_EQ(taken, 0);
}

TEST_F(TargetsTest, ACoinStartsItsFallTestOnlyWhenAMovingBodyKnocksIt) {
    Registry();
    Ledge();
    auto& resting = Standing<TargetCoin>();  // dynamic, resting on static scenery
    // The coin touches the ledge for this whole second, so contact with static scenery is really
    // put to the test.
    Seconds(1.0);
    EXPECT_FALSE(resting.IsFallTestRunning()) << "scenery never starts it";

    Handle<TargetCoin> coin = &resting;
    Ball(false);
    Seconds(0.5);
    ASSERT_TRUE(coin);
    EXPECT_TRUE(coin->IsFallTestRunning());
    Seconds(3.0);
    EXPECT_FALSE(coin) << "fallen out of view and destroyed";
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(fail->IsActive) << "an uncollected coin fell out of view";
}

TEST_F(TargetsTest, ALevelCoinHiddenByDefaultNeverReactsAndAShownOneFliesOff) {
    SceneObject& hiddenObject = Make("Hidden", nullptr, {0, 0, 0});
    auto& hidden = hiddenObject.Add<LevelCoin>();
    SceneObject& shownObject = Make("Shown", nullptr, {0, 2, 0});
    shownObject.Add<platform::SphereCollider>().isTrigger = true;
    shownObject.Add<platform::RigidBody>().isKinematic = true;
    auto& shown = shownObject.Add<LevelCoin>();
    // Hide is on by default, as the other coin shows, and has to be cleared before the first frame
    // switches the object off.
    shown.Hide = false;
    shown.Impuls = 500.0f;
    Frames(2);
    EXPECT_FALSE(hiddenObject.ActiveSelf());
    EXPECT_TRUE(shownObject.ActiveSelf());
    (void)hidden;

    Handle<LevelCoin> flying = &shown;
    // Called directly, so no bubble or physics contact is needed to set the coin off.
    shown.BubbleEntered();
    Seconds(0.5);
    ASSERT_TRUE(flying);
    EXPECT_LT(shownObject.GetTransform().Position().z, 0.0f) << "towards the camera";
    // 0.5 + 1.6 = 2.1 s after the touch, just past the 2 s the coin has left; the check at 0.5 s
    // saw it still alive.
    Seconds(1.6);
    EXPECT_FALSE(flying) << "gone 2 s after it was touched";
}

// The shipped targets, as a level has them: taken by a core, they react in the same frame.
class ShippedTargetTest : public TargetsTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The sounds are built before Registry() because the registry covers what exists at that
    // point. The target is instantiated last, into a level that is already complete.
    ShippedTargetTest() {
        platform::RegisterAudioComponentTypes();
        RegisterUtilsTypes();
        platform::AddAudioLoaders(resources);
        SceneObject& sounds = Make("AudioPlayer", root);
        auto& hit = Make("Hit", &sounds).Add<platform::AudioSourceComponent>();
        // Silent at the start, so a playing sound later on can be put down to the hit.
        hit.playOnActivate = false;
        hit.clip = platform::AssetRef<platform::AudioClipAsset>(resources.Load<platform::AudioClipAsset>("sounds/Hit"),
                                                                  "sounds/Hit");
        hitSound = &hit;
        sounds.Add<AudioPlayer>();
        Registry();
        Ledge();
        auto prefab = resources.Load<platform::Prefab>(std::string("prefabs/targets/") + GetParam());
        target = &world.Instantiate(prefab->Root());
        target->GetTransform().SetPosition({0, 0, 0});
    }

    platform::Resources resources{test_support::ShippedAssets()};
    SceneObject* target = nullptr;
    platform::AudioSourceComponent* hitSound = nullptr;
};

TEST_P(ShippedTargetTest, ReactsTheMomentACoreTakesItAndOnlyItsLookChanges) {
    auto& knockable = *target->Get<KnockableTarget>();
    auto& reaction = *target->Get<HitReaction>();
    ASSERT_TRUE(reaction.HitEffect.Get()) << "the prefab wires its effect";
    platform::ParticleSystem& effect = *reaction.HitEffect.Get();
    auto* collider = target->Get<platform::BoxCollider>();
    const Vector3 colliderSize = collider->size;
    // The largest piece of the look, with its authored size and colour.
    platform::MeshRenderer* look = nullptr;
    // Size is judged by the local y scale alone, and on a tie the first renderer found is kept.
    for (auto* renderer : target->FindAllInChildren<platform::MeshRenderer>())
        if (!look || renderer->GetTransform().LocalScale().y > look->GetTransform().LocalScale().y) look = renderer;
    ASSERT_NE(look, nullptr);
    // The pop may scale a group instead of the mesh itself. If the mesh is not a direct child of
    // the target, its parent is measured.
    platform::Transform& piece = look->GetTransform().Parent() == &target->GetTransform()
                                     ? look->GetTransform()
                                     : *look->GetTransform().Parent();
    // Size and colour are copied before the hit, as both are about to change on the live object.
    const Vector3 size = piece.LocalScale();
    const platform::Color color = look->GetMaterial().color;

    Ball(true);
    // Stepping one frame at a time stops in the very frame the target is taken, so the checks
    // below see the reaction's first moment. The cap of 60 frames ends the wait if the ball
    // misses.
    int frames = 0;
    while (!knockable.HasTouched() && frames < 60) Frames(1), ++frames;
    ASSERT_TRUE(knockable.HasTouched());
    EXPECT_TRUE(reaction.Played()) << "in the frame it is taken";
    EXPECT_TRUE(hitSound->IsPlaying());
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_NE(effect.Object().Parent(), target) << "the effect outlives the target";
    EXPECT_NE(look->GetMaterial().emission, platform::Color::black) << "it flashes";

    Seconds(0.1);  // the top of the pop
    EXPECT_GT(piece.LocalScale().x, size.x * 1.2f);
    EXPECT_EQ(collider->size, colliderSize) << "the body keeps its size";

    // 0.7 s after the hit in all. Scale and flash have to be fully undone by now, while the
    // changed colour has to remain.
    Seconds(0.6);
    EXPECT_NEAR(piece.LocalScale().x, size.x, 1e-4f) << "the look is back to its size";
    EXPECT_EQ(look->GetMaterial().emission, platform::Color::black);
    EXPECT_NE(look->GetMaterial().color, color) << "and stays dimmed: taken";
}

// Each value is a prefab's name, appended to the targets folder in the fixture, so another shipped
// target is covered by adding its name here.
INSTANTIATE_TEST_SUITE_P(Targets, ShippedTargetTest, ::testing::Values("Traget", "TargetUp"));

TEST_F(TargetsTest, ATargetPushedByAnythingButACoreDoesNotReact) {
    Registry();
    Ledge();
    auto& target = Standing<Traget>();
    auto& reaction = target.Object().Add<HitReaction>();
    // A plain ball still hits and pushes the target, so the test shows that contact alone does not
    // set off the reaction.
    Ball(false);
    Seconds(0.5);
    EXPECT_FALSE(reaction.Played());
}

} // namespace
