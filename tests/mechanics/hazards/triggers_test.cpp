// Trigger volumes and fail objects.
#include <gtest/gtest.h>

#include "level/active/manager_controllers.h"
#include "level/outcome/level_fail_controller.h"
#include "level/outcome/level_outcome.h"
#include "level/targets/knockable_target.h"
#include "mechanics/bubbles/move_up_performer.h"
#include "mechanics/hazards/bomb.h"
#include "mechanics/hazards/hazard_setup_check.h"
#include "platform/shatter/mesh_shatter.h"
#include "mechanics/triggers/bubble_redirects.h"
#include "mechanics/triggers/fail_object.h"
#include "mechanics/triggers/trigger_volumes.h"
#include "hazard_scene.h"

namespace hazard_test {
namespace {

// The drag goes from 2 to 5 on entry and to 0 on exit. The earlier 2 is not restored, so a body
// that needs drag of its own loses it here.
TEST_F(HazardScene, LeavingADampTriggerLeavesNoDragWhateverItWasBefore) {
    auto& damp = Make("Damp", {}).Add<Corvane::DampTrigger>();
    platform::SceneObject& ball = Ball("Ball", {0, 5, 0});
    auto* body = ball.Get<platform::RigidBody>();
    body->drag = 2.0f;
    world.RunFrames(1);
    damp.OnTriggerBegin(*ball.Get<platform::Collider>());
    EXPECT_FLOAT_EQ(body->drag, 5.0f);
    damp.OnTriggerEnd(*ball.Get<platform::Collider>());
    EXPECT_FLOAT_EQ(body->drag, 0.0f);
}

TEST_F(HazardScene, ARecurserRedirectsEveryBubbleAndHidesOnTheThirdOnly) {
    auto& redirect = Make("Recurser", {}).Add<Corvane::Recurser>();
    redirect.BubbleImpuls = {5, 0, 0};
    redirect.CountEnterHide = 3;
    platform::SceneObject& hidden = Make("Arrow", {});
    redirect.HideOnEnter = {&hidden};
    world.RunFrames(1);
    for (int i = 0; i < 5; ++i) {
        // The bubbles are 1 m apart with a radius of 0.25, so they do not touch one another.
        platform::SceneObject& bubble = Ball("Bubble", {0, 10.0f + i, 0});
        auto& mover = bubble.Add<Corvane::MoveUpPerformer>();
        if (i == 3) hidden.SetActive(true);  // shown again: the hide never repeats
        redirect.OnTriggerBegin(*bubble.Get<platform::Collider>());
        EXPECT_EQ(mover.impuls, (platform::Vector3{5, 0, 0})) << "bubble " << i;
        // Visible for i = 0 and 1, hidden by the third entry at i = 2. At i = 3 the test shows it
        // again, and it stays visible since the count has passed 3 and no longer equals it.
        EXPECT_EQ(hidden.ActiveSelf(), i < 2 || i >= 3) << "bubble " << i;
    }
}

TEST_F(HazardScene, ADeactivatedPhysicTriggerIsOffAndSilent) {
    platform::SceneObject& volume = Make("Volume", {});
    auto& collider = volume.Add<platform::BoxCollider>();
    collider.isTrigger = true;
    auto& trigger = volume.Add<Corvane::PhysicTrigger>();
    int raised = 0;
    trigger.EventTriggerEnter.Add([&](platform::Collider*) { ++raised; });
    platform::SceneObject& ball = Ball("Ball", {0, 0.2f, 0});
    ball.Get<platform::RigidBody>()->SetUseGravity(false);
    // Switched off before the first frame, so the start-up hooks must not turn it on again. The
    // ball is inside the volume all along, which would raise the event if the collider were
    // active.
    trigger.Deactivate();
    EXPECT_FALSE(collider.Enabled());
    world.RunFrames(3);
    // Calls the handler directly, past the disabled collider, to show that the trigger itself
    // ignores entries too.
    trigger.OnTriggerBegin(*ball.Get<platform::Collider>());
    EXPECT_EQ(raised, 0);
    trigger.Activate();
    EXPECT_TRUE(collider.Enabled());
    // No frame runs after Activate, so the one event counted comes from this call and not from the
    // physics.
    trigger.OnTriggerBegin(*ball.Get<platform::Collider>());
    EXPECT_EQ(raised, 1);
}

TEST_F(HazardScene, AFailObjectLetsTargetsTouchItAndLosesTheLevelToAnythingElse) {
    struct Case {
        bool target;
        bool fails;
    } cases[] = {{true, false}, {false, true}};
    // The outcome is read through a static call, without a level object. The case that must not
    // fail runs first, so a loss in the other cannot leak into it.
    for (const Case& c : cases) {
        auto root = platform::SceneObject::CreateDetached("Level");
        root->Add<Corvane::ManagerControllers>();
        root->CreateChild("Outcome").Add<Corvane::LevelFailController>();
        platform::SceneObject& spikes = root->CreateChild("Spikes");
        spikes.GetTransform().SetPosition({0, 0, 0});
        spikes.GetTransform().SetLocalScale({4, 0.5f, 1});
        spikes.Add<platform::BoxCollider>();
        spikes.Add<Corvane::FailObject>();
        platform::SceneObject& level = scene.AddRoot(std::move(root));
        platform::SceneObject& falling = Ball("Falling", {0, 1.5f, 0});
        if (c.target) falling.Add<Corvane::Traget>();
        // The ball's underside starts 1 m above the spikes' top at 0.25, so it lands after about
        // 0.45 s, well within this second.
        world.RunFrames(60);
        EXPECT_EQ(Corvane::LevelOutcome::IsFailed(), c.fails) << (c.target ? "a target" : "a ball");
        // Removed at once rather than at the next frame, so the next case never shares the scene
        // with this level or its ball.
        level.DestroyImmediate();
        falling.DestroyImmediate();
        world.RunFrames(1);
    }
}

// The check runs on a detached tree that never joins a scene. Types are registered by hand because
// there is no HazardWorld here to do it.
TEST(HazardSetupProblems, NameTheObjectThatCannotWork) {
    Corvane::RegisterGameTypes();
    auto level = platform::SceneObject::CreateDetached("Level");
    level->CreateChild("Pane").Add<platform::MeshShatter>();
    level->CreateChild("Bomb").Add<Corvane::Bomb>();
    level->CreateChild("Spikes").Add<Corvane::FailObject>();
    platform::SceneObject& fine = level->CreateChild("Fine");
    fine.Add<platform::BoxCollider>();
    fine.Add<Corvane::FailObject>();
    const auto problems = Corvane::HazardSetupProblems({level.get()});
    // One problem for the pane, two for the bomb and one for the spikes, in the order of the
    // children. The spikes lack the collider that the last child has, and that child adds nothing
    // to the list.
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].rfind("Level/Pane: ", 0), 0u) << problems[0];
    EXPECT_NE(problems[1].find("Level/Bomb: the bomb has no radius object"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("Level/Bomb: the bomb has no swell animation"), std::string::npos) << problems[2];
    EXPECT_EQ(problems[3].rfind("Level/Spikes: ", 0), 0u) << problems[3];
}

} // namespace
} // namespace hazard_test
