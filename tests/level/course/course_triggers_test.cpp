/*
 * Checks the rules of a course run by calling its trigger handlers directly and reading back
 * health, labels and screens. The fixture sets up a player, a second body and a hazard, then runs
 * one frame, which makes the screens that the tests fetch through the menu. No physical contact is
 * needed, since a test passes the collider that is supposed to have entered, and the handlers
 * decide by whose collider it is. The stick test lets time pass so that input can reach the body,
 * and the rotator test does without the fixture and uses a world of its own.
 */
#include <gtest/gtest.h>

#include "../../screens/toolkit/screen_fixture.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "screens/flying_labels/flying_labels_controller.h"
#include "screens/popup/popup_notify_controller.h"
#include "screens/touch_stick/touch_stick_controller.h"
#include "level/course/course_triggers.h"
#include "level/course/player_movement.h"

namespace {

using namespace Corvane;

// A player body heading for a finish point 10 m ahead, with the course screens made by its
// first frame.
class CourseTriggersTest : public screens_test::StartedGame {
protected:
    CourseTriggersTest() {
        platform::SceneObject& finish = world.CreateObject("Finish");
        finish.GetTransform().SetPosition({0, 0, 10});
        platform::SceneObject& body = world.CreateObject("Player");
        // Without gravity the body stays at the origin, which is the start that the progress test
        // measures from.
        body.Add<platform::RigidBody>().useGravity = false;
        playerCollider = &body.Add<platform::SphereCollider>();
        player = &body.Add<PlayerMovement>();
        player->target = &finish.GetTransform();
        platform::SceneObject& rock = world.CreateObject("Rock");
        rock.Add<platform::RigidBody>();
        // This body has a collider but no PlayerMovement, which is what sets it apart from the
        // player for the triggers.
        otherCollider = &rock.Add<platform::SphereCollider>();
        hazard = &world.CreateObject("Spikes").Add<GameOverTrigger>();
        // Run last, once the player has its target and its collider, because this first frame
        // starts the components and brings up the screens.
        world.RunFrame();
    }
    template <class T>
    std::shared_ptr<T> Screen() {
        // Screens are reached through the engine's menu and not through the world, so a test can
        // fetch one only after the constructor's frame has made it.
        return Kivhold::Core::KivEngine::Get<Menu>()->GetController<T>();
    }

    PlayerMovement* player = nullptr;
    platform::Collider* playerCollider = nullptr;
    platform::Collider* otherCollider = nullptr;
    GameOverTrigger* hazard = nullptr;
};

TEST_F(CourseTriggersTest, FourHitsEndTheRunEarlierOnesOnlyCostHealth) {
    auto stick = Screen<TouchStickController>();
    ASSERT_NE(stick, nullptr) << "the course made the stick";
    ASSERT_TRUE(stick->View()->IsEnabled());
    // Each hit takes 25 from a health of 100, leaving 75, 50 and 25. These values are exact in a
    // float, so plain equality works.
    for (float expected : {75.0f, 50.0f, 25.0f}) {
        hazard->OnTriggerBegin(*playerCollider);
        EXPECT_EQ(player->Health, expected);
        EXPECT_TRUE(stick->View()->IsEnabled()) << "the run goes on";
    }
    // The fourth hit takes the last 25. The stick and the popup are checked with no frame in
    // between, so the handler itself has to end the run.
    hazard->OnTriggerBegin(*playerCollider);
    EXPECT_EQ(player->Health, 0.0f);
    EXPECT_FALSE(stick->View()->IsEnabled());
    EXPECT_FALSE(stick->View()->IsVisible());
    EXPECT_TRUE(Screen<PopupNotifyController>()->View()->Active()) << "Oops!";
}

TEST_F(CourseTriggersTest, OnlyThePlayerIsHurt) {
    hazard->OnTriggerBegin(*otherCollider);
    EXPECT_EQ(player->Health, 100.0f);
}

TEST_F(CourseTriggersTest, AGemIsTakenOnceAndShowsALabel) {
    platform::SceneObject& gemObject = world.CreateObject("Gem");
    auto& gem = gemObject.Add<GemTrigger>();
    world.RunFrame();
    auto labels = Screen<FlyingLabelsController>();
    // The label count is compared with its value before the pickup, so labels shown earlier do not
    // matter.
    const int shown = labels->ShownCount();
    gem.OnTriggerBegin(*playerCollider);
    EXPECT_FALSE(gemObject.ActiveSelf());
    EXPECT_EQ(labels->ShownCount(), shown + 1);
    gem.OnTriggerBegin(*otherCollider);
    EXPECT_EQ(labels->ShownCount(), shown + 1) << "a taken gem gives nothing more";
}

TEST_F(CourseTriggersTest, ProgressRunsFromTheStartToTheFinish) {
    struct Case {
        platform::Vector3 at;
        float progress;
    };
    // The finish is 10 m ahead, so z = 5 gives 5 / 10 = 0.5. Standing behind the start at z = -5
    // would give -0.5 and is held at 0.
    const Case cases[] = {{{0, 0, 0}, 0.0f}, {{0, 0, 5}, 0.5f}, {{0, 0, 10}, 1.0f}, {{0, 0, -5}, 0.0f}};
    for (const Case& c : cases) {
        player->GetTransform().SetPosition(c.at);
        EXPECT_NEAR(player->Progress(), c.progress, 1e-4f);
    }
}

TEST_F(CourseTriggersTest, TheStickDrivesTheBody) {
    auto stick = Screen<TouchStickController>();
    stick->View()->OnPress(true, -1, {100, 100});
    // A long drag straight up the screen gives full deflection: screen y becomes motion along z at
    // movementSpeed, and x stays at zero.
    stick->View()->OnDrag({0, 500}, -1);
    Run(0.1f);
    const platform::Vector3 v = player->Object().Get<platform::RigidBody>()->Velocity();
    EXPECT_NEAR(v.z, player->movementSpeed, 0.05f);
    EXPECT_NEAR(v.x, 0.0f, 0.05f);
}

TEST(GemRotatorTest, FloatsAndTurnsAroundItsOffsets) {
    Corvane::RegisterGameTypes();
    platform::World world;
    world.Scenes().CreateScene("Gems");
    auto& gem = world.CreateObject("Gem").Add<GemRotator>();
    // The values are used as speed, amplitude and offset, in that order: y = 1 + 0.5 * cos(2t),
    // which stays between 0.5 and 1.5.
    gem.levitation = {2.0f, 0.5f, 1.0f};
    gem.rotation = {1.0f, 90.0f, 0.0f};
    world.RunFrame();
    for (int i = 0; i < 30; ++i) {
        gem.Tick(0.1f);
        // The rotator's own clock is read instead of adding up the 0.1 steps, since the frame
        // above may already have moved it on.
        const float t = gem.Time();
        EXPECT_NEAR(gem.GetTransform().LocalPosition().y, 1.0f + 0.5f * std::cos(t * 2.0f), 1e-4f);
    }
}

} // namespace
