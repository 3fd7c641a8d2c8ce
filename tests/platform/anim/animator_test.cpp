/*
 * Runs an Animator frame by frame on controllers built in memory and checks its clip time, the
 * pose it writes, the events it sends and the states it moves between. A test usually passes state
 * names and Ramp clips to Controller, adds triggers, transitions, events or speeds, advances the
 * world, then reads X(), the animator's times and the counts in events. Time moves in whole
 * frames, so positions reached on the way are compared with a tolerance, while held values can be
 * compared exactly.
 */
#include <gmock/gmock.h>

#include "anim_fixture.h"
#include "platform/anim/animated_property.h"
#include "platform/log/capture.h"

namespace platform::testing {
namespace {

using ::testing::HasSubstr;

TEST_F(AnimatorTest, DefaultStatePlaysAndAClampedClipHoldsItsEnd) {
    // No default state is named here, so the one listed first is expected to play.
    Controller({{"move", Ramp(1.0f, false)}, {"other", Ramp(1.0f, false, "position.y")}});
    RunFor(0.5f);
    EXPECT_TRUE(animator.IsInState("move"));
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    RunFor(1.0f);
    EXPECT_EQ(X(), 1.0f);
    // Although 1.5 s have run, the normalized time of a clip that does not loop stops at 1.
    EXPECT_EQ(animator.NormalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, LoopingClipStartsOver) {
    Controller({{"spin", Ramp(1.0f, true)}});
    RunFor(2.5f);
    // For a looping clip the whole part counts finished passes: 2.5 means two passes done and the
    // third half way, which is why x is 0.5.
    EXPECT_NEAR(animator.NormalizedTime(), 2.5f, 1e-3f);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
}

TEST_F(AnimatorTest, PlayRestartsEvenTheStatePlayingAndJumpsToTheTimeGiven) {
    Controller({{"move", Ramp(1.0f, false)}, {"back", Ramp(1.0f, false, "position.x", -1.0f)}});
    RunFor(0.5f);
    animator.Play("move");
    // Read before another frame runs: Play sets the time back at once. The next frame then moves x
    // by a single step of 1/60.
    EXPECT_EQ(animator.StateTime(), 0.0f);
    world.RunFrame();
    EXPECT_NEAR(X(), 1.0f / 60.0f, 1e-4f);

    // The arguments are the state, the layer and a normalized start time, so 0.75 begins three
    // quarters of the way through the clip.
    animator.Play("back", 0, 0.75f);
    EXPECT_TRUE(animator.IsInState("back"));
    EXPECT_NEAR(animator.NormalizedTime(), 0.75f, 1e-5f);
}

TEST_F(AnimatorTest, SpeedZeroFreezesButStillShowsThePose) {
    auto clip = Ramp(1.0f, false);
    // Placed between the start at 0.5 and the clip's end, so it can only be crossed once the speed
    // is no longer zero.
    clip->events.push_back({0.6f, "Hit"});
    Controller({{"move", clip}});
    animator.Play("move", 0, 0.5f);
    animator.speed = 0.0f;
    RunFor(1.0f);
    // The pose is still written at speed zero: x was never moved by playing, yet it shows the 0.5
    // that Play jumped to.
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    EXPECT_EQ(animator.StateTime(), 0.5f);
    EXPECT_EQ(events.received["Hit"], 0) << "no events while frozen";

    animator.speed = 2.0f;
    // A quarter second at speed 2 takes the clip from 0.5 to its end at 1.0 and passes the event
    // at 0.6 once.
    RunFor(0.25f);
    EXPECT_NEAR(X(), 1.0f, 1e-5f);
    EXPECT_EQ(events.received["Hit"], 1);
}

TEST_F(AnimatorTest, StateSpeedMultipliesTheAnimatorsSpeed) {
    AnimatorController& controller = Controller({{"move", Ramp(1.0f, false)}});
    controller.states[0].speed = 0.5f;
    animator.speed = 0.5f;
    RunFor(1.0f);
    // The speeds multiply to 0.5 * 0.5 = 0.25, so one second of frames covers a quarter of the
    // clip.
    EXPECT_NEAR(X(), 0.25f, 1e-3f);
}

TEST_F(AnimatorTest, EventsFireOncePerPassAtTheirTime) {
    auto looping = Ramp(1.0f, true);
    looping->events = {{0.25f, "Hit"}, {1.0f, "Over"}};
    Controller({{"loop", looping}});
    RunFor(0.2f);
    EXPECT_EQ(events.received["Hit"], 0) << "not before its time";
    RunFor(0.1f);
    EXPECT_EQ(events.received["Hit"], 1);
    RunFor(2.2f);  // 2.5 s in all
    // By 2.5 s the clip has passed Hit at 0.25, 1.25 and 2.25, and its end at 1.0 and 2.0.
    EXPECT_EQ(events.received["Hit"], 3);
    EXPECT_EQ(events.received["Over"], 2);
}

TEST_F(AnimatorTest, ClampedClipsEndEventFiresOnce) {
    auto clip = Ramp(0.5f, false);
    // These are the two edges of a pass. The event at time 0 must not be skipped as already
    // behind, and the one at the end must not repeat during the 1.5 s the clip is held there.
    clip->events = {{0.0f, "Hit"}, {0.5f, "Over"}};
    Controller({{"once", clip}});
    RunFor(2.0f);
    EXPECT_EQ(events.received["Hit"], 1);
    EXPECT_EQ(events.received["Over"], 1);
    animator.Play("once");
    RunFor(1.0f);
    EXPECT_EQ(events.received["Hit"], 2) << "a restart is a new pass";
    EXPECT_EQ(events.received["Over"], 2);
}

TEST_F(AnimatorTest, TriggersAndEndTransitions) {
    AnimatorController& controller = Controller({{"idle", Ramp(1.0f, true)}, {"wave", Ramp(0.5f, false, "position.y")}});
    controller.triggers = {"Wave", "Unused"};
    // The fields are from, to, trigger and whether to leave at the clip's end. The second
    // transition therefore waits for the 0.5 s wave to finish.
    controller.transitions = {{"idle", "wave", "Wave", false}, {"wave", "idle", "", true}};
    RunFor(0.1f);
    animator.SetTrigger("Unused");
    animator.SetTrigger("Wave");
    world.RunFrame();
    EXPECT_TRUE(animator.IsInState("wave"));
    EXPECT_FALSE(animator.IsTriggerSet("Wave")) << "consumed by its transition";
    EXPECT_TRUE(animator.IsTriggerSet("Unused")) << "no transition takes it";

    RunFor(0.6f);
    EXPECT_TRUE(animator.IsInState("idle"));
    // Idle begins afresh: 0.6 s less the 0.5 s wave leaves it at about 0.1.
    EXPECT_LT(animator.NormalizedTime(), 0.2f);

    animator.ResetTrigger("Unused");
    EXPECT_FALSE(animator.IsTriggerSet("Unused"));
}

TEST_F(AnimatorTest, AnyStateTransition) {
    AnimatorController& controller = Controller({{"a", Ramp(1.0f, true)}, {"b", Ramp(1.0f, true)}, {"hit", Ramp(1.0f, false)}});
    controller.triggers = {"Hit"};
    controller.transitions = {{"", "hit", "Hit", false}};
    // Starting from b, which is not listed first, shows that hit can be reached from a state other
    // than the default.
    animator.Play("b");
    animator.SetTrigger("Hit");
    world.RunFrame();
    EXPECT_TRUE(animator.IsInState("hit"));
}

TEST_F(AnimatorTest, ChildTracksRotationAndActiveFlag) {
    SceneObject& arm = object.CreateChild("Arm");
    SceneObject& hand = arm.CreateChild("Hand");
    auto clip = Ramp(1.0f, false, "rotation.z", 90.0f, "Arm");
    clip->tracks.push_back({"Arm/Hand", "active", Curve::Constant(0.0f)});
    // No child has this path. The other tracks of the clip must still be applied.
    clip->tracks.push_back({"Arm/Missing", "scale.x", Curve::Constant(3.0f)});
    // Sets x and y beforehand, since the clip keys only z and must leave these two as they are.
    arm.GetTransform().SetLocalEulerAngles({10, 20, 0});
    Controller({{"wave", clip}});
    RunFor(1.5f);
    const Vector3 euler = arm.GetTransform().LocalEulerAngles();
    EXPECT_NEAR(euler.z, 90.0f, 1e-3f);
    EXPECT_NEAR(euler.x, 10.0f, 1e-3f) << "the other axes are kept";
    EXPECT_NEAR(euler.y, 20.0f, 1e-3f);
    EXPECT_FALSE(hand.ActiveSelf());
}

TEST_F(AnimatorTest, RegisteredPropertiesAreKeyedToo) {
    static float tint = 0.0f;
    // A property name can be registered once, so the static guard keeps a repeated run of this
    // test in one process from registering it again. The tint is static as well because the setter
    // outlives the test body.
    static const bool registered = [] {
        RegisterAnimatedProperty("test.tint", [](SceneObject&, float value) { tint = value; });
        return true;
    }();
    (void)registered;
    EXPECT_THROW(RegisterAnimatedProperty("test.tint", {}), std::logic_error);
    Controller({{"tint", Ramp(1.0f, false, "test.tint", 0.8f)}});
    RunFor(2.0f);
    EXPECT_NEAR(tint, 0.8f, 1e-5f);
}

TEST_F(AnimatorTest, DisabledAnimatorStopsAndKeepsThePose) {
    Controller({{"move", Ramp(1.0f, false)}});
    RunFor(0.5f);
    animator.SetEnabled(false);
    const float held = X();
    RunFor(0.5f);
    EXPECT_EQ(X(), held);
    animator.SetEnabled(true);
    RunFor(0.25f);
    // The clip goes on from where it stopped, 0.5 + 0.25 = 0.75; the half second spent disabled
    // does not count. The tolerance is a little over one frame.
    EXPECT_NEAR(X(), 0.75f, 2e-2f);
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldClipsEvents) {
    auto first = Ramp(1.0f, false);
    // Both events are due in the same frame. The handler for Hit calls Play while the animator is
    // still sending events, and the rest of the old clip's events must then be dropped.
    first->events = {{0.5f, "Hit"}, {0.5f, "Over"}};
    Controller({{"first", first}, {"second", Ramp(1.0f, false, "position.y")}});
    events.onHit = [this] { animator.Play("second"); };
    RunFor(1.0f);
    EXPECT_EQ(events.received["Hit"], 1);
    EXPECT_EQ(events.received["Over"], 0);
    EXPECT_TRUE(animator.IsInState("second"));
}

TEST_F(AnimatorTest, MistakesAreLogged) {
    console::LogCapture log;
    AnimatorController& controller = Controller({{"idle", Ramp(1.0f, true)}});
    controller.transitions = {{"idle", "gone", "Jump", false}};
    world.RunFrame();
    animator.Play("idle", 1, 0.0f);
    animator.Play("nowhere");
    animator.SetTrigger("Jump");
    // Three more frames with the same faulty controller: an error logged again on each would push
    // the count past four.
    world.RunFrames(3);
    const auto errors = log.Messages(LogKind::Error);
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("/transitions/0/to: no state named \"gone\"")));
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("/transitions/0/trigger: no trigger named \"Jump\"")));
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("only layer 0")));
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("no state \"nowhere\"")));
    EXPECT_EQ(errors.size(), 4u) << "the controller's problems are told once";
    EXPECT_TRUE(animator.IsInState("idle"));
}

} // namespace
} // namespace platform::testing
