// Tubes: emission pace, the big-bubble rhythm, bad set-ups, resting bubbles and enemy contagion.
#include <gtest/gtest.h>

#include "mechanics/bubbles/bubble_item.h"
#include "mechanics/hazards/static_object.h"
#include "mechanics/triggers/markers.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/physics_space.h"
#include "platform/physics/components/rigid_body.h"
#include "bubble_scene.h"

namespace bubble_test {
namespace {

using Corvane::Tube;

// Checks how a tube hands out bubbles from its pools and what the bubbles then do to the ground,
// to each other and to level triggers. A tube from MakeTube gets its fields set first, then
// Initialize fills the pool; after that Activate lets it emit by itself as frames run, while
// ActivateBubble puts out a single bubble at a chosen point. Time is counted in frames, 60 a
// second against 50 physics steps, so 30 frames hold 25 steps.
class TubeTest : public BubbleScene {};

// A positive DelayNew is the number of steps per bubble, so 2 gives 25 / 2 = 12 whole emissions.
// Zero acts like 1, and a negative value emits 1 - DelayNew bubbles a step: -2 gives 3 * 25 = 75.
TEST_F(TubeTest, EmitsEveryDelayNewStepsAndSeveralPerStepBelowZero) {
    struct Case {
        int delayNew;
        int expected;  // in 25 physics steps (half a second)
    } cases[] = {{2, 12}, {1, 25}, {0, 25}, {-1, 50}, {-2, 75}};
    for (const Case& c : cases) {
        Tube& tube = MakeTube({0, 0, 0});
        tube.AllowBigBubble = false;
        // Larger than the highest expected count, 75, so the pool size cannot cap a result.
        tube.CountItems = 100;
        tube.ConstantBubbles = true;
        tube.DelayNew = c.delayNew;
        tube.Initialize();
        tube.Activate();
        world.RunFrames(30);
        EXPECT_EQ(LiveCount(tube.NormalPool()), c.expected) << "DelayNew " << c.delayNew;
        tube.Object().Destroy();
        // The pool is still read after the tube's Destroy, so this must come before the next frame
        // runs.
        for (auto* bubble : tube.NormalPool()) bubble->Object().Destroy();
        world.RunFrames(1);
    }
}

// The counts fit a big bubble coming once the counter has passed the threshold: counters 0 to 12
// give thirteen normals, and 13 is above both 12 and 12.5.
TEST_F(TubeTest, ThirteenNormalBubblesFollowABigOneWhateverTheFraction) {
    for (float threshold : {12.0f, 12.5f}) {
        Tube& tube = MakeTube({0, 0, 0});
        tube.Initialize();
        tube.ActivateBubble({});  // normal: the threshold starts at 0
        EXPECT_EQ(tube.BigCounter(), 1);
        tube.ActivateBubble({});  // the second is big
        ASSERT_EQ(tube.BigCounter(), 0);
        // Set only after the first big bubble, so that the count starts from a counter of 0.
        tube.SetCurrentOftenBig(threshold);
        int normals = 0;
        for (;;) {
            tube.ActivateBubble({});
            // A counter back at 0 marks the big bubble, which is not counted as a normal one.
            if (tube.BigCounter() == 0) break;
            ++normals;
            ASSERT_LT(normals, 30);
        }
        EXPECT_EQ(normals, 13) << "threshold " << threshold;
        tube.Object().Destroy();
    }
}

// Levels load beside the boot scene, which stays the active one: bubbles made there would roll
// on into the next level.
TEST_F(TubeTest, BubblesWithoutAParentStayWithTheTubesLevel) {
    platform::Scene& boot = world.Scenes().CreateScene("Boot");
    world.Scenes().SetActiveScene(boot);
    Tube& tube = MakeTube({0, 0, 0});
    auto level = platform::SceneObject::CreateDetached("Level");
    platform::SceneObject& levelRoot = *level;
    scene.AddRoot(std::move(level));
    // The tube must hang under the level before Initialize, because that call already creates the
    // bubbles whose parents are checked.
    tube.Object().SetParent(&levelRoot, true);
    tube.Initialize();
    ASSERT_FALSE(tube.NormalPool().empty());
    for (auto* bubble : tube.NormalPool()) {
        // A bubble left at the root of a scene would end this climb at itself instead of at the
        // level.
        platform::SceneObject* top = &bubble->Object();
        while (top->Parent()) top = top->Parent();
        EXPECT_EQ(top, &levelRoot) << bubble->Object().Name();
    }
}

TEST_F(TubeTest, BadSetUpsAreNamed) {
    Tube& tube = MakeTube({0, 0, 0});
    EXPECT_TRUE(Tube::SetupProblems(tube).empty());
    tube.ItemsList.clear();
    tube.RangeScale = {0.0f, 0.0f};
    const auto problems = Tube::SetupProblems(tube);
    // An assertion, since the lines below index both entries.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("ItemsList is empty"), std::string::npos);
    EXPECT_NE(problems[1].find("RangeScale"), std::string::npos);
}

TEST_F(TubeTest, WithoutSpawnPointsNothingIsEmitted) {
    Tube& tube = MakeTube({0, 0, 0});
    tube.Object().Child(0).Destroy();
    // Lets the destroyed child go before Initialize, so the tube finds no spawn point.
    world.RunFrames(1);
    tube.AllowBigBubble = false;
    tube.Initialize();
    tube.Activate();
    world.RunFrames(30);
    EXPECT_EQ(tube.SpawnPointCount(), 0);
    EXPECT_EQ(LiveCount(tube.NormalPool()), 0);
}

// A bubble dropped on a ledge with the given rest time, and optionally a moving body that
// touches it a second after it landed.
class RestTest : public BubbleScene {
protected:
    // The ledge is 0.5 high and centred at y = -1, so its top lies at -0.75 and a bubble released
    // at -0.5 has only a short fall. The pool holds a single item, which makes its front the
    // bubble just dropped.
    Corvane::BubbleItem& DropOnLedge(float liveTime) {
        auto ledge = platform::SceneObject::CreateDetached("Ledge");
        ledge->GetTransform().SetPosition({0, -1, 0});
        ledge->Add<platform::BoxCollider>().size = {4, 0.5f, 2};
        ledge->Add<Corvane::StaticObject>().BubbleLiveTime = liveTime;
        scene.AddRoot(std::move(ledge));
        Tube& tube = MakeTube({0, 0, 0});
        tube.AllowBigBubble = false;
        tube.CountItems = 1;
        tube.Initialize();
        tube.ActivateBubble({0, -0.5f, 0});
        return *static_cast<Corvane::BubbleItem*>(tube.NormalPool().front());
    }
};

TEST_F(RestTest, ABubbleRestingOnStaticGroundGoesAfterItsLiveTime) {
    Corvane::BubbleItem& bubble = DropOnLedge(2.0f);
    world.RunFrames(30);
    ASSERT_TRUE(bubble.IsResting());
    world.RunFrames(90);  // 2 s after landing, give or take the fall
    EXPECT_TRUE(bubble.Object().ActiveSelf()) << "not before its time";
    // Now 160 frames, about 2.67 s, since the drop. The bubble was already resting at 0.5 s, so
    // its 2 s end by 2.5 s at the latest.
    world.RunFrames(40);
    EXPECT_FALSE(bubble.Object().ActiveSelf());
}

TEST_F(RestTest, AMovingBodyTouchingItCancelsTheCountdown) {
    Corvane::BubbleItem& bubble = DropOnLedge(2.0f);
    world.RunFrames(30);
    ASSERT_TRUE(bubble.IsResting());
    auto pusher = platform::SceneObject::CreateDetached("Pusher");
    pusher->GetTransform().SetPosition({0, 1.5f, 0});
    pusher->Add<platform::SphereCollider>().radius = 0.3f;
    pusher->Add<platform::RigidBody>();
    pusher->Add<Corvane::DynamicMarker>();
    scene.AddRoot(std::move(pusher));
    world.RunFrames(60);
    EXPECT_FALSE(bubble.IsResting());
    // Brings the total to 210 frames, or 3.5 s, well past the 2.5 s by which an undisturbed
    // countdown would have ended.
    world.RunFrames(120);
    EXPECT_TRUE(bubble.Object().ActiveSelf());
}

// A pile of friends is the physics layer's heaviest load: the ground hears the bubbles, so the
// thousands of bubble-on-bubble contacts make no reports, while the ledge's still start the
// countdown.
TEST_F(RestTest, FriendsTouchingEachOtherMakeNoContactReports) {
    // With 5 s to live, no countdown can run out within the 40 frames watched, so the resting
    // checks at the end still hold.
    Corvane::BubbleItem& first = DropOnLedge(5.0f);
    Tube& tube = MakeTube({0, 0, 0});
    tube.AllowBigBubble = false;
    tube.CountItems = 12;
    tube.Initialize();
    // Three staggered rows from x = -1.2 to 1.0, all above the ledge. For i = 6 the point is (0,
    // -0.5), the same as the first bubble's, so friends overlap from the start.
    for (int i = 0; i < 12; ++i) tube.ActivateBubble({-1.2f + 0.2f * static_cast<float>(i), -0.5f + 0.25f * static_cast<float>(i % 3), 0});
    int bubblePairs = 0;
    for (int frame = 0; frame < 40; ++frame) {
        world.RunFrames(1);
        for (const auto& report : platform::PhysicsSpace::Of(world).Simulation().Reports().contacts) {
            auto* a = platform::PhysicsSpace::ComponentOf(report.userA);
            auto* b = platform::PhysicsSpace::ComponentOf(report.userB);
            // Both sides must be bubbles to count; a bubble touching the ledge is a report the
            // test allows.
            if (a && b && a->Object().Get<Corvane::BubbleItem>() && b->Object().Get<Corvane::BubbleItem>()) ++bubblePairs;
        }
    }
    EXPECT_EQ(bubblePairs, 0);
    // Zero pairs would also come out if nothing were reported at all; resting bubbles show that
    // contact with the ledge still gets through.
    EXPECT_TRUE(first.IsResting());
    int resting = 0;
    for (auto* bubble : tube.NormalPool()) resting += static_cast<Corvane::BubbleItem*>(bubble)->IsResting() ? 1 : 0;
    EXPECT_GT(resting, 0);
}

TEST_F(TubeTest, AnEnemyConvertsAtMostThreeFriendsAStep) {
    Tube& friends = MakeTube({0, 0, 0});
    friends.AllowBigBubble = false;
    friends.CountItems = 5;
    // Without an impulse the bubbles stay where they are placed, in reach of the enemy.
    friends.BubblesImpuls = {};
    friends.Initialize();
    Tube& enemies = MakeTube({0, 0, 0}, "prefabs/bubbles/EnemyBubble");
    enemies.BubbleType = Corvane::BubbleType::Enemy;
    enemies.AllowBigBubble = false;
    enemies.CountItems = 10;
    enemies.BubblesImpuls = {};
    enemies.Initialize();
    // Five friends around one enemy, all touching it at once.
    const platform::Vector3 around[] = {{0.3f, 0, 0}, {-0.3f, 0, 0}, {0, 0.3f, 0}, {0, -0.3f, 0}, {0.21f, 0.21f, 0}};
    for (const auto& at : around) friends.ActivateBubble(at);
    enemies.ActivateBubble({});
    // Two frames last 1/30 s, longer than a 1/50 s step, so at least one step runs.
    world.RunFrames(2);
    const int converted = 5 - LiveCount(friends.NormalPool());
    EXPECT_GE(converted, 1);
    EXPECT_LE(converted, 3);
    // Each converted friend leaves its own pool's live count and adds an enemy: three conversions
    // leave 2 friends and 4 enemies.
    EXPECT_EQ(LiveCount(enemies.NormalPool()), 1 + converted);
}

} // namespace
} // namespace bubble_test

#include "level/camera/cam_move_trigger.h"
#include "level/targets/level_coin.h"

namespace bubble_test {
namespace {

// Level triggers hear bubbles by themselves: a coin flies, a camera trigger fires.
TEST_F(TubeTest, LevelTriggersReactToABubbleEnteringThem) {
    platform::SceneObject& coin = world.Instantiate(Template("prefabs/targets/LevelCoin")->Root());
    coin.GetTransform().SetPosition({0, 0, 0});
    coin.SetActive(true);
    auto camTrigger = platform::SceneObject::CreateDetached("CamTrigger");
    camTrigger->GetTransform().SetPosition({3, 0, 0});
    camTrigger->Add<platform::BoxCollider>().isTrigger = true;
    auto& cam = camTrigger->Add<Corvane::CamMoveTrigger>();
    scene.AddRoot(std::move(camTrigger));
    Tube& tube = MakeTube({0, 0, 0});
    tube.AllowBigBubble = false;
    tube.Initialize();
    world.RunFrames(2);
    coin.SetActive(true);
    world.RunFrames(1);
    // Shows the coin is at rest before any bubble is out, so its later flight comes from the
    // bubbles.
    ASSERT_FALSE(platform::Must(coin.Get<Corvane::LevelCoin>()).IsFlying());
    tube.ActivateBubble({0, 0, 0});
    tube.ActivateBubble({3, 0, 0});
    world.RunFrames(3);
    EXPECT_TRUE(coin.Get<Corvane::LevelCoin>()->IsFlying());
    EXPECT_TRUE(cam.HasFired());
}

} // namespace
} // namespace bubble_test
