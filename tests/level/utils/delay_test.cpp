// Delayed calls: when they fire, and the three ways they end without firing.
#include <gtest/gtest.h>

#include <vector>

#include "level/utils/delay.h"
#include "platform/log/capture.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace Corvane {
namespace {

// Counts its physics steps so a test can tell when a step-delay fired.
class StepCounter : public platform::Component {
public:
    int steps = 0;

protected:
    void OnPhysicsStep() override { ++steps; }
};

// Two components on separate objects allow a test to end the calls of one owner and see what
// happens to those of the other. The callbacks append a label to `fired`, so the tests can check
// the order as well as the number of calls.
class DelayTest : public ::testing::Test {
protected:
    static bool Register() {
        // A local static is initialized once per process, so the type is registered a single time
        // although each test builds a new fixture.
        static const bool registered = [] {
            platform::TypeRegistry::Global().AddComponentType<StepCounter>("DelayStepCounter");
            return true;
        }();
        return registered;
    }

    bool registered_ = Register();  // before the components below are made
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Level");
    StepCounter& owner = scene.CreateObject("Owner").Add<StepCounter>();
    StepCounter& other = scene.CreateObject("Other").Add<StepCounter>();
    std::vector<const char*> fired;
};

TEST_F(DelayTest, ZeroSecondsWaitsForTheNextFrameButZeroStepsCallsAtOnce) {
    // Scheduled first but expected last: the step delays of 0 and -3 have already run when their
    // calls return, while this one waits for a frame.
    Delay::Second(&owner, 0.0f, [&] { fired.push_back("second"); });
    Delay::Frames(&owner, 0, [&] { fired.push_back("frames"); });
    Delay::Frames(&owner, -3, [&] { fired.push_back("negative"); });
    EXPECT_EQ(fired, (std::vector<const char*>{"frames", "negative"}));
    world.RunFrame();
    EXPECT_EQ(fired, (std::vector<const char*>{"frames", "negative", "second"}));
}

TEST_F(DelayTest, SecondsFollowScaledOrRealTime) {
    world.GetTime().SetTimeScale(0.0f);
    Delay::Second(&owner, 0.1f, [&] { fired.push_back("scaled"); });
    Delay::Second(&owner, 0.1f, [&] { fired.push_back("real"); }, true);
    // Five frames are about 0.083 s, too short for either delay; the two after them bring real
    // time to about 0.117 s.
    world.RunFrames(5);
    EXPECT_TRUE(fired.empty());
    world.RunFrames(2);  // 7 frames of 1/60 s passed 0.1 s of real time
    EXPECT_EQ(fired, (std::vector<const char*>{"real"}));
    world.GetTime().SetTimeScale(1.0f);
    // The full 7 frames are needed again, because none of the time spent at scale 0 counted for
    // the scaled delay.
    world.RunFrames(7);
    EXPECT_EQ(fired, (std::vector<const char*>{"real", "scaled"}));
}

TEST_F(DelayTest, FramesCountPhysicsSteps) {
    world.RunFrame();
    const int start = owner.steps;
    // If the callback never ran, -1 would make the difference below negative and fail the test.
    int stepsWhenFired = -1;
    Delay::Frames(&owner, 3, [&] { stepsWhenFired = owner.steps; });
    world.RunFrames(6);  // 0.1 s: 5 steps
    // Exactly 3 means that the callback runs after the owner's third step and before its fourth.
    EXPECT_EQ(stepsWhenFired - start, 3);
}

TEST_F(DelayTest, UnscaledFramesWaitASixtiethOfASecondEach) {
    world.GetTime().SetTimeScale(0.0f);  // no physics steps at all
    // With no physics steps to count, 6 frames are taken as 6/60 = 0.1 s of real time: not yet
    // over after 5 world frames, but over after 7.
    Delay::Frames(&owner, 6, [&] { fired.push_back("frames"); }, true);
    world.RunFrames(5);
    EXPECT_TRUE(fired.empty());
    world.RunFrames(2);
    EXPECT_EQ(fired, (std::vector<const char*>{"frames"}));
}

TEST_F(DelayTest, CancelAllDropsOnlyTheOwnersCalls) {
    Delay::Second(&owner, 0.05f, [&] { fired.push_back("owner seconds"); });
    Delay::Frames(&owner, 1, [&] { fired.push_back("owner steps"); });
    // Started by the owner's code, but owned by the other component.
    Delay::Second(&other, 0.05f, [&] { fired.push_back("other"); });
    Delay::CancelAll(&owner);
    // About 0.17 s, well past the 0.05 s delays, so a call that is still missing was dropped and
    // is not just late.
    world.RunFrames(10);
    EXPECT_EQ(fired, (std::vector<const char*>{"other"}));
    // The owner can schedule again afterwards.
    Delay::Second(&owner, 0.0f, [&] { fired.push_back("again"); });
    world.RunFrame();
    EXPECT_EQ(fired.back(), std::string_view("again"));
}

TEST_F(DelayTest, DeactivatedOrDestroyedOwnersNeverCallBack) {
    Delay::Second(&owner, 0.05f, [&] { fired.push_back("deactivated seconds"); });
    Delay::Frames(&owner, 2, [&] { fired.push_back("deactivated steps"); });
    Delay::Second(&other, 0.05f, [&] { fired.push_back("destroyed"); });
    owner.Object().SetActive(false);
    owner.Object().SetActive(true);  // coming back does not revive them
    // Destroys the other owner while its call is pending; that callback must not run for an object
    // that is gone.
    other.Object().Destroy();
    world.RunFrames(10);
    EXPECT_TRUE(fired.empty());
}

TEST_F(DelayTest, NoOwnerOrNoCallbackDoesNothing) {
    platform::console::LogCapture log;
    EXPECT_FALSE(Delay::Second(nullptr, 0.0f, [&] { fired.push_back("x"); }));
    // Zero steps would otherwise call at once, so the missing owner has to be noticed before that
    // shortcut.
    Delay::Frames(nullptr, 0, [&] { fired.push_back("x"); });
    Delay::Second(&owner, 0.0f, nullptr);
    Delay::Frames(&owner, 0, nullptr);
    world.RunFrame();
    EXPECT_TRUE(fired.empty());
    // Four calls were refused but only two errors are expected, so half of the refusals are
    // silent.
    EXPECT_EQ(log.Messages(platform::LogKind::Error).size(), 2u);
}

} // namespace
} // namespace Corvane
