// Cups count and burst, air balls count down and decide the level, fans push what is in their
// wind.
#include <gtest/gtest.h>

#include "mechanics/airballs/air_ball.h"
#include "mechanics/airballs/air_ball_controller.h"
#include "mechanics/airballs/fan.h"
#include "mechanics/bubbles/bubble_item.h"
#include "mechanics/cups/cup.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/world_text.h"
#include "bubble_scene.h"

namespace bubble_test {
namespace {

using Corvane::Tube;

class CupTest : public BubbleScene {
protected:
    // Each call adds another cup at the same place, so a test that calls it twice must destroy the
    // first one before the second.
    Corvane::Cup& MakeCup() {
        platform::SceneObject& cup = world.Instantiate(Template("prefabs/bubbles/Cup")->Root());
        cup.GetTransform().SetPosition({0, -2, 0});
        return platform::Must(cup.Get<Corvane::Cup>());
    }
    // `count` bubbles of `tube` dropped into the cup at once.
    void Pour(Tube& tube, int count) {
        // Rows of five, 0.25 apart from x = -0.5 to 0.5, each row 0.3 above the last, so that
        // bubbles do not start on one spot. Bubble 7 has column 2 and row 1: x = 0, y = -1.3.
        for (int i = 0; i < count; ++i)
            tube.ActivateBubble({-0.5f + 0.25f * static_cast<float>(i % 5), -1.6f + 0.3f * static_cast<float>(i / 5), 0});
    }
};

TEST_F(CupTest, BurstsWithCountFullFriendsAndNotOneFewer) {
    // The pair straddles a CountFull of 20. The expected burst is computed from the cup's own
    // CountFull, so a new threshold in the template needs a new pair here.
    for (int poured : {19, 20}) {
        Corvane::Cup& cup = MakeCup();
        Tube& tube = MakeTube({0, 0, 0});
        tube.AllowBigBubble = false;
        // Equal ends of the range give all bubbles one size, so both rounds fill the cup alike.
        // These settings are made before Initialize sets the tube up.
        tube.RangeScale = {0.8f, 0.8f};
        tube.Initialize();
        world.RunFrames(1);
        Pour(tube, poured);
        // TestDelay is in seconds and the world runs 60 frames a second, with 20 frames to spare:
        // a delay of 1 s would give 80 frames.
        world.RunFrames(static_cast<int>(cup.TestDelay * 60) + 20);
        EXPECT_EQ(cup.HasBurst(), poured >= cup.CountFull) << poured << " bubbles, counted " << cup.Count();
        EXPECT_EQ(cup.Count(), poured);
        if (poured >= cup.CountFull) {
            EXPECT_TRUE(platform::Must(cup.GetTube()).IsActive) << "its tube pours on";
        }
        // Both rounds share one world, so cup, tube and bubbles must go before the next round or
        // they would mix with its count. The pooled bubbles are destroyed one by one, and the
        // frame run afterwards lets the removals take effect.
        cup.Object().Destroy();
        tube.Object().Destroy();
        for (auto* bubble : tube.NormalPool()) bubble->Object().Destroy();
        world.RunFrames(1);
    }
}

TEST_F(CupTest, AFullCupWithAnEnemyFailsInsteadOfBursting) {
    Corvane::Cup& cup = MakeCup();
    Tube& tube = MakeTube({0, 0, 0});
    tube.AllowBigBubble = false;
    tube.RangeScale = {0.8f, 0.8f};
    tube.Initialize();
    Tube& enemy = MakeTube({0, 0, 0}, "prefabs/bubbles/EnemyBubble");
    enemy.BubbleType = Corvane::BubbleType::Enemy;
    enemy.AllowBigBubble = false;
    enemy.RangeScale = {0.8f, 0.8f};
    enemy.Initialize();
    world.RunFrames(1);
    // 24 friends are more than the 20 that burst a cup in the test above, so the enemy is what
    // prevents it. They fill rows up to y = -0.4, and the enemy starts just over them at -0.2.
    Pour(tube, 24);
    enemy.ActivateBubble({0, -0.2f, 0});
    world.RunFrames(static_cast<int>(cup.TestDelay * 60) + 20);
    EXPECT_FALSE(cup.HasBurst());
    // No burst alone could also mean that the cup is still waiting; being inactive shows that it
    // reached a decision.
    EXPECT_FALSE(cup.IsActive) << "a failed cup stops";
}

TEST_F(CupTest, WithoutATubeItStillCounts) {
    platform::SceneObject& object = world.Instantiate(Template("prefabs/bubbles/Cup")->Root());
    // The tube is removed at once, before any frame runs, so the cup never gets a frame with it.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).Get<Tube>()) object.Child(i).DestroyImmediate();
    world.RunFrames(5);
    EXPECT_EQ(platform::Must(object.Get<Corvane::Cup>()).GetTube(), nullptr);
    EXPECT_TRUE(object.Get<Corvane::Cup>()->IsActive);
}

class AirBallTest : public BubbleScene {
protected:
    AirBallTest() {
        platform::SceneObject& object = world.Instantiate(Template("prefabs/bubbles/AirBall")->Root());
        ball = object.Get<Corvane::AirBall>();
        // Set before the first frame, so the balloon starts with a need of 3 whatever the template
        // holds.
        ball->CountNeed = 3;
        world.RunFrames(1);
    }
    // One bubble straight into the balloon's volume.
    void Feed(Tube& tube) {
        tube.ActivateBubble({0, 0, 0});
        // The bubble needs a few frames to be noticed by the balloon; tests that count frames must
        // add these three.
        world.RunFrames(3);
    }
    std::string Text() const { return platform::Must(ball->CounterText.Get()).text; }

    Corvane::AirBall* ball = nullptr;
};

TEST_F(AirBallTest, CountsDownToGreenZeroThenShowsTheExcess) {
    // Both rounds use the same ball, so the order matters. The first feeds three bubbles down to 0
    // and a fourth for "+1"; the second starts with the ball already over its need, and one more
    // bubble must leave the text empty.
    for (bool showOver : {true, false}) {
        ball->ShowOverCount = showOver;
        Tube& tube = MakeTube({0, 0, 0});
        tube.AllowBigBubble = false;
        tube.Initialize();
        int full = 0;
        ball->EventFull.Add([&full] { ++full; });
        const float startHeight = platform::Must(ball->Balloon.Get()).LocalScale().y;
        if (showOver) {
            for (int i = 0; i < 3; ++i) Feed(tube);
            EXPECT_EQ(Text(), "0");
            EXPECT_EQ(platform::Must(ball->CounterText.Get()).color, (platform::Color{0, 1, 0, 1}));
            EXPECT_EQ(full, 1);
            EXPECT_GT(platform::Must(ball->Balloon.Get()).LocalScale().y, startHeight);
        }
        Feed(tube);
        EXPECT_EQ(Text(), showOver ? "+1" : "") << "ShowOverCount " << showOver;
        tube.Object().Destroy();
    }
}

TEST_F(AirBallTest, TheControllerFailsAfterFailWaitFramesWithoutABubble) {
    auto root = platform::SceneObject::CreateDetached("Controller");
    auto& controller = root->Add<Corvane::AirBallController>();
    // The wait is counted in physics steps, not rendered frames: 30 frames make 25 steps, so 30
    // steps take 36 frames.
    controller.FailWaitFrames = 30;
    scene.AddRoot(std::move(root));
    controller.Activate();
    Tube& tube = MakeTube({0, 0, 0});
    tube.AllowBigBubble = false;
    tube.Initialize();
    world.RunFrames(120);
    EXPECT_FALSE(controller.IsWatching()) << "nothing is watched before the first bubble";
    Feed(tube);
    EXPECT_TRUE(controller.IsWatching());
    world.RunFrames(30);  // 25 steps
    Feed(tube);           // restarts the count
    // With Feed's three frames this is 27 since the last bubble, about 22 steps and under the
    // limit. Without a restart it would be 60 frames, or 50 steps, and already lost. The 20 frames
    // after it bring the count to about 39 steps.
    world.RunFrames(24);
    EXPECT_TRUE(controller.IsWatching());
    world.RunFrames(20);
    EXPECT_FALSE(controller.IsWatching()) << "starved: the level is lost";
}

TEST_F(BubbleScene, AFanPushesAlongItsNegativeRightOnlyWhileOn) {
    platform::SceneObject& object = world.Instantiate(Template("prefabs/bubbles/Fan")->Root());
    auto& fan = platform::Must(object.Get<Corvane::Fan>());
    auto body = platform::SceneObject::CreateDetached("Body");
    body->GetTransform().SetPosition({-2, 0, 0});
    body->Add<platform::SphereCollider>().radius = 0.2f;
    auto& rb = body->Add<platform::RigidBody>();
    // Without gravity or contact with anything else, a change in the body's speed comes from the
    // fan. It waits at x = -2, on the side the fan blows towards.
    rb.useGravity = false;
    scene.AddRoot(std::move(body));
    world.RunFrames(10);
    EXPECT_NEAR(rb.Velocity().x, 0.0f, 1e-4f) << "off at the start";
    // The same handler switches the fan on here and off again below, so the calls must stay
    // paired.
    fan.OnMouseDownHendler();
    world.RunFrames(10);
    EXPECT_LT(rb.Velocity().x, -0.1f);
    fan.OnMouseDownHendler();
    world.RunFrames(2);  // the push of the step already under way still lands
    const float speed = rb.Velocity().x;
    world.RunFrames(10);
    EXPECT_NEAR(rb.Velocity().x, speed, 1e-3f) << "no push once off";
}

} // namespace
} // namespace bubble_test

#include "mechanics/airballs/bubble_setup_check.h"

namespace bubble_test {
namespace {

TEST(BubbleSetupCheck, NamesEachPieceThatCannotWork) {
    // No BubbleScene fixture here, so the game types have to be registered by the test itself.
    Corvane::RegisterGameTypes();
    auto level = platform::SceneObject::CreateDetached("Level");
    level->CreateChild("Tube").Add<Corvane::Tube>();
    level->CreateChild("Cup").Add<Corvane::Cup>();
    level->CreateChild("Controller").Add<Corvane::AirBallController>();
    const auto problems = Corvane::BubbleSetupProblems({level.get()});
    ASSERT_EQ(problems.size(), 4u);
    // rfind with position 0 only tries the start of the string, so this checks a prefix and leaves
    // the rest of the message free. The order follows the level's children.
    EXPECT_EQ(problems[0].rfind("Level/Tube: ItemsList is empty", 0), 0u) << problems[0];
    EXPECT_EQ(problems[1].rfind("Level/Tube: RangeScale", 0), 0u) << problems[1];
    EXPECT_EQ(problems[2].rfind("Level/Cup: the cup has no tube", 0), 0u) << problems[2];
    EXPECT_EQ(problems[3].rfind("Level/Controller: the air-ball controller has no air ball", 0), 0u) << problems[3];

    level->CreateChild("Ball").Add<Corvane::AirBall>();
    // Child(1) is the cup, as the second child created. The ball clears the controller's problem
    // and the inner tube the cup's, while the inner tube adds an empty list and a bad range: 4 - 2
    // + 2 = 4.
    level->Child(1).CreateChild("Inner").Add<Corvane::Tube>().ItemsList.clear();
    EXPECT_EQ(Corvane::BubbleSetupProblems({level.get()}).size(), 4u) << "the inner tube's own two problems instead";
}

} // namespace
} // namespace bubble_test
