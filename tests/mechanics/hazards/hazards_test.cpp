// Glass thresholds, glass sounds, bombs, barriers, gold keys and the tube that shows them.
#include <gtest/gtest.h>

#include "level/active/manager_controllers.h"
#include "level/characters/part_ragdoll.h"
#include "level/utils/audio_player.h"
#include "mechanics/bubbles/tube_ragdoll.h"
#include "mechanics/hazards/barrier_by_rotate.h"
#include "mechanics/hazards/bomb.h"
#include "mechanics/hazards/dynamic_object_controller.h"
#include "mechanics/hazards/glass_impuls_exception.h"
#include "mechanics/hazards/glass_objects.h"
#include "mechanics/hazards/gold_key.h"
#include "platform/anim/animator.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/render/components/camera_component.h"
#include "platform/shatter/mesh_shatter.h"
#include "hazard_scene.h"

namespace hazard_test {
namespace {

using platform::Vector3;

// Drops a ball of mass 1 on a pane and varies the cooldown and the weighting of the hit. The
// ball's underside starts 1.65 m above the pane, so under 9.81 m/s² gravity it lands after about
// 0.58 s at about 5.7 m/s. That is above both thresholds, later than the 0.5 s cooldown and well
// inside the 5 s one.
TEST_F(HazardScene, GlassBreaksOnlyOnAHardEnoughHitAfterItsCooldown) {
    struct Case {
        float cooldown;
        float weight;  // the ball's GlassImpulsException, both factors; < 0: none
        bool breaks;
        const char* what;
    } cases[] = {
        {0.5f, -1.0f, true, "a falling ball after the cooldown"},
        {5.0f, -1.0f, false, "the same hit within the cooldown"},
        {0.5f, 0.0f, false, "a ball whose hits count nothing"},
        {0.5f, 2.0f, true, "a ball whose hits count double"},
    };
    for (const Case& c : cases) {
        platform::SceneObject& pane = Box("Pane", {0, 0, 0}, {3, 0.2f, 1});
        pane.Add<platform::MeshShatter>();
        auto& glass = pane.Add<Corvane::GlassObjects>();
        glass._allowCollision = true;
        glass.cooldownTime = c.cooldown;
        glass.breakImpuls = 2.0f;
        glass.breakVelocity = 4.0f;
        platform::SceneObject& ball = Ball("Ball", {0, 2, 0});
        // A negative weight adds no component, which tests a plain ball rather than one with
        // factors of 1.
        if (c.weight >= 0.0f) {
            auto& weights = ball.Add<Corvane::GlassImpulsException>();
            weights.AddImpulsFoeff = c.weight;
            weights.AddVelocityFoeff = c.weight;
        }
        world.RunFrames(60);
        // The unbroken pane has a GlassObjects itself and so counts as one; more than one means
        // that fragments were made.
        const std::size_t pieces = world.FindAll<Corvane::GlassObjects>().size();
        EXPECT_EQ(pieces > 1, c.breaks) << c.what << ": " << pieces << " pieces";
        for (auto* piece : world.FindAll<Corvane::GlassObjects>()) piece->Object().Destroy();
        ball.Destroy();
        // Destroy takes effect with the next frame. Without this one, leftovers of a case would be
        // counted in the one after it.
        world.RunFrames(1);
    }
}

TEST_F(HazardScene, TwoPanesBreakingTogetherPlayOneSoundFromTheNonRepeatingDraw) {
    auto root = platform::SceneObject::CreateDetached("Level");
    root->Add<Corvane::ManagerControllers>();
    platform::SceneObject& sounds = root->CreateChild("AudioPlayer");
    sounds.Add<Corvane::AudioPlayer>();
    // Five variants give the draw something to choose from. They do not play on activation, so
    // adding the level to the scene starts none of them.
    for (int i = 1; i <= 5; ++i) {
        auto& source = sounds.CreateChild("Steklo_" + std::to_string(i)).Add<platform::AudioSourceComponent>();
        source.playOnActivate = false;
    }
    auto& controller = root->CreateChild("Dynamic").Add<Corvane::DynamicObjectController>();
    // The tree is finished before it joins the scene, so the first-frame hooks find the manager,
    // the player and its sources all in place.
    scene.AddRoot(std::move(root));
    world.RunFrames(1);
    controller.GlassBreaked();
    // A copy, because the third call below changes the controller's last sound and the two names
    // are compared.
    const std::string first = controller.LastGlassSound();
    world.RunFrames(6);  // 0.1 s
    controller.GlassBreaked();
    EXPECT_EQ(controller.GlassSoundsPlayed(), 1);
    // The calls come at 0, 0.1 and 0.4 s. The second falls within the cooldown and is not counted,
    // the third is, which makes two sounds for three breaks.
    world.RunFrames(18);  // past the cooldown
    controller.GlassBreaked();
    EXPECT_EQ(controller.GlassSoundsPlayed(), 2);
    EXPECT_NE(controller.LastGlassSound(), first) << "a different variant comes next";
    EXPECT_EQ(first.rfind("Steklo_", 0), 0u);
}

// Builds bombs and weightless bodies, so that a velocity seen in a test comes from the blast.
class BombScene : public HazardScene {
protected:
    Corvane::Bomb& MakeBomb(Vector3 at, float radius) {
        platform::SceneObject& object = Make("Bomb", at);
        object.Add<platform::SphereCollider>();
        platform::SceneObject& trigger = object.CreateChild("Radius");
        // The bomb takes its reach from this child's scale. At 3 it covers bodies 1 m away as well
        // as a second bomb 2 m away.
        trigger.GetTransform().SetLocalScale({radius, radius, radius});
        auto& bomb = object.Add<Corvane::Bomb>();
        bomb.Trigger = &trigger.GetTransform();
        bomb.LayerMask = platform::LayerMask::All();
        object.Add<platform::Animator>();
        return bomb;
    }
    platform::RigidBody& Body(const std::string& name, Vector3 at, bool marked) {
        platform::SceneObject& ball = Ball(name, at);
        // Without gravity an untouched body keeps a velocity of exactly zero, which the blast test
        // compares without a tolerance.
        ball.Get<platform::RigidBody>()->SetUseGravity(false);
        if (marked) ball.Add<Corvane::BombDetectMarker>();
        return *ball.Get<platform::RigidBody>();
    }
};

// The three bodies all stand 1 m from the bomb, so distance cannot explain a difference between
// them: the marker and the exclusion list decide.
TEST_F(BombScene, BlastsOnlyMarkedBodiesNotExcludedAndSetsOffItsNeighbours) {
    platform::SceneObject& camera = Make("Camera", {0, 0, -16});
    // The blast throws bodies towards the main camera. With it at z = -16, a hit body must end up
    // with a negative z velocity.
    camera.SetTag(platform::CameraComponent::kMainCameraTag);
    camera.Add<platform::CameraComponent>();
    Corvane::Bomb& bomb = MakeBomb({0, 0, 0}, 3.0f);
    Corvane::Bomb& neighbour = MakeBomb({0, -2, 0}, 3.0f);
    platform::RigidBody& marked = Body("Marked", {1, 0, 0}, true);
    platform::RigidBody& plain = Body("Plain", {-1, 0, 0}, false);
    platform::RigidBody& excluded = Body("Excluded", {0, 1, 0}, true);
    bomb.ExcludeColliders = {excluded.Object().Get<platform::Collider>()};
    world.RunFrames(2);
    // The bomb destroys itself when it blows up. The handle then turns null, whereas the plain
    // reference would dangle, so the last check goes through the handle.
    const platform::Handle<Corvane::Bomb> blasted(&bomb);
    bomb.OnSweell();
    world.RunFrames(2);
    EXPECT_LT(marked.Velocity().z, -1.0f) << "towards the camera";
    EXPECT_EQ(plain.Velocity().Magnitude(), 0.0f);
    EXPECT_EQ(excluded.Velocity().Magnitude(), 0.0f);
    // The neighbour was hit by the blast after only a few frames, before its collision delay was
    // over. Being set off by a blast does not wait for that delay, and it runs the animation at 5
    // instead of the 1 that follows a collision.
    EXPECT_FLOAT_EQ(neighbour.Object().Get<platform::Animator>()->speed, 5.0f) << "set off, not yet armed";
    EXPECT_EQ(blasted.Get(), nullptr);
}

TEST_F(BombScene, AHitBeforeItIsArmedDoesNotSetItOff) {
    Corvane::Bomb& bomb = MakeBomb({0, 0, 0}, 1.0f);
    world.RunFrames(2);
    // The collision is reported by hand, with empty data, so the result depends on the time alone.
    // A speed of 0 means that the swell animation is held still.
    bomb.OnCollisionBegin({});
    EXPECT_FALSE(bomb._hasCollision);
    EXPECT_FLOAT_EQ(bomb.Object().Get<platform::Animator>()->speed, 0.0f);
    // Together with the two frames above this makes 97, about 1.6 s.
    world.RunFrames(95);  // past DelayStartCollision
    bomb.OnCollisionBegin({});
    EXPECT_TRUE(bomb._hasCollision);
    EXPECT_FLOAT_EQ(bomb.Object().Get<platform::Animator>()->speed, 1.0f);
}

// The barrier moves by the change in the wheel's angle times koeffSpeed, kept within LimitXPos.
TEST_F(HazardScene, BarrierFollowsTheTurnButNotTheWrapAround) {
    platform::SceneObject& wheel = Make("Wheel", {});
    wheel.GetTransform().SetEulerAngles({0, 0, 350});
    platform::SceneObject& barrier = Make("Barrier", {});
    auto& slide = barrier.Add<Corvane::BarrierByRotate>();
    slide.RotatedObject = &wheel.GetTransform();
    slide.koeffSpeed = 0.1f;
    slide.LimitXPos = {-5.0f, 5.0f};
    // Lets the barrier take 350 as its starting angle, so the next change is 9 degrees and not
    // 359.
    world.RunFrames(1);
    wheel.GetTransform().SetEulerAngles({0, 0, 359});
    world.RunFrames(2);
    // From 350 to 359 is 9 degrees, and 9 * 0.1 = 0.9.
    EXPECT_NEAR(barrier.GetTransform().LocalPosition().x, 0.9f, 1e-3f);
    wheel.GetTransform().SetEulerAngles({0, 0, 1});
    world.RunFrames(2);
    // The raw difference is -358, which would move the barrier by -35.8 and pin it at -5. Such a
    // jump is skipped whole: the real 2 degrees are not added either, or x would be 1.1.
    EXPECT_NEAR(barrier.GetTransform().LocalPosition().x, 0.9f, 1e-3f) << "359 to 1 is no turn of 358";
    wheel.GetTransform().SetEulerAngles({0, 0, 90});
    world.RunFrames(2);
    // From 1 to 90 adds 8.9 to the 0.9, and the 9.8 is cut to 5. This also shows that the skipped
    // jump still updated the remembered angle.
    EXPECT_NEAR(barrier.GetTransform().LocalPosition().x, 5.0f, 1e-3f) << "held at the limit";
}

// The tube and the keys are children of one group, and the tube shows its state by the colour of
// the material on its listed meshes.
TEST_F(HazardScene, KeysTakenTwiceCountOnceAndOpenTheTubeWhenAllAreGone) {
    platform::SceneObject& group = Make("Group", {});
    auto& tube = group.CreateChild("Tube").Add<Corvane::TubeRagdoll>();
    auto& look = tube.Object().Add<platform::MeshRenderer>();
    tube.ListMeshes = {&look};
    tube.MatOpen.color = platform::Color::green;
    tube.MatClose.color = platform::Color::red;
    std::vector<Corvane::GoldKey*> keys;
    for (int i = 0; i < 2; ++i) {
        platform::SceneObject& object = group.CreateChild("Key" + std::to_string(i));
        auto& trigger = object.Add<platform::SphereCollider>();
        trigger.isTrigger = true;
        auto& key = object.Add<Corvane::GoldKey>();
        key.Trigger = &trigger;
        keys.push_back(&key);
    }
    int raised = 0;
    for (auto* key : keys) key->EventGetKey.Add([&](Corvane::GoldKey*) { ++raised; });
    // Both balls stay 5 m or more to the side of the keys, so no real contact interferes with the
    // trigger calls made by hand below.
    platform::SceneObject& core = Ball("Core", {5, 5, 0});
    core.Add<Corvane::PartRagdoll>();
    platform::SceneObject& crate = Ball("Crate", {7, 5, 0});
    world.RunFrames(1);
    EXPECT_EQ(look.SharedMaterial()->color, platform::Color::red);
    keys[0]->OnTriggerBegin(*crate.Get<platform::Collider>());
    EXPECT_EQ(raised, 0) << "only a ragdoll takes a key";
    keys[0]->OnTriggerBegin(*core.Get<platform::Collider>());
    // The key is still in the scene after it is taken, so a second touch can reach it. It must
    // raise no second event and must not count for the other key.
    keys[0]->OnTriggerBegin(*core.Get<platform::Collider>());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(look.SharedMaterial()->color, platform::Color::red) << "one key is still there";
    keys[1]->OnTriggerBegin(*core.Get<platform::Collider>());
    EXPECT_EQ(look.SharedMaterial()->color, platform::Color::green);
    // Taken keys are not removed at once; 1.5 s is enough for them to fly off and be destroyed.
    world.RunFrames(90);
    EXPECT_TRUE(world.FindAll<Corvane::GoldKey>().empty()) << "flown off and gone";
}

} // namespace
} // namespace hazard_test
