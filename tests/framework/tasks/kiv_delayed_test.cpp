/*
 * Steps the engine by hand and checks which delayed calls run, in which frame and in what order. A
 * test queues callbacks, advances fixed-length frames, then compares the "name@frame" entries the
 * callbacks left in the fixture's log. Frames count from 1, and calls due in the same pass run
 * newest first, so many expectations list the later call ahead of the earlier one. The scenario
 * holding the calls outlives a test, which is why the fixture clears it at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/tasks/kiv_delayed.h"
#include "framework/core/kiv_engine.h"
#include "framework/tasks/frame_fixture.h"

namespace Kivhold::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DelayedTest : public testing::FrameTest {};

// At 0.125 s a frame, 0.25 s runs out in frame 2 and 0.5 s in frame 4; these values are exact in
// binary, so no rounding shifts a frame. The fifth frame shows that neither call repeats.
TEST_F(DelayedTest, FiresInTheFrameItsDelayRunsOut) {
    KivDelayed::Call(0.5f, [&] { Mark("half"); });
    KivDelayed::Call(0.25f, [&] { Mark("quarter"); });
    Frames(5);  // 0.125 s each
    EXPECT_THAT(log, ElementsAre("quarter@2", "half@4"));
    EXPECT_EQ(KivDelayed::Scenario().Count(), 0u);
}

TEST_F(DelayedTest, ZeroDelayRunsOnTheNextPassNewestFirst) {
    KivDelayed::Call(0.0f, [&] { Mark("older"); });
    KivDelayed::Call(0.0f, [&] { Mark("newer"); });
    // Even a zero delay must not run inside Call itself; it waits for the engine's next pass.
    EXPECT_THAT(log, IsEmpty());
    Frame();
    EXPECT_THAT(log, ElementsAre("newer@1", "older@1"));
}

TEST_F(DelayedTest, ArgumentsAreStoredWithTheCall) {
    std::string seen;
    KivDelayed::Call(0.0f, [&](int a, std::string b, char c) { seen = std::to_string(a) + b + c; }, 4, std::string("x"), 'y');
    Frame();
    EXPECT_EQ(seen, "4xy");
}

TEST_F(DelayedTest, KilledCallsNeverRun) {
    auto before = KivDelayed::Call(0.25f, [&] { Mark("killed before"); });
    before->Kill();
    // The older call comes later in the newest-first pass, after the newer one killed it.
    std::shared_ptr<DelayedCall> older = KivDelayed::Call(0.0f, [&] { Mark("older"); });
    KivDelayed::Call(0.0f, [&] {
        Mark("newer");
        older->Kill();
    });
    Frames(3);
    EXPECT_THAT(log, ElementsAre("newer@1"));
    EXPECT_EQ(KivDelayed::Scenario().Count(), 0u);
}

TEST_F(DelayedTest, KillAfterFiringOrTwiceDoesNothing) {
    auto call = KivDelayed::Call(0.0f, [&] { Mark("ran"); });
    auto other = KivDelayed::Call(1.0f, [&] { Mark("other"); });
    Frame();
    call->Kill();
    call->Kill();
    // The one left is "other": a single 0.125 s frame has not used up its 1 s. Killing the
    // finished call must not remove it.
    EXPECT_EQ(KivDelayed::Scenario().Count(), 1u);
    EXPECT_THAT(log, ElementsAre("ran@1"));
}

TEST_F(DelayedTest, CallsMadeInACallbackFirstTickNextFrame) {
    KivDelayed::Call(0.0f, [&] {
        Mark("outer");
        KivDelayed::Call(0.0f, [&] { Mark("inner"); });
    });
    // If the new call were ticked in the pass that made it, the log would read "inner@1".
    Frames(2);
    EXPECT_THAT(log, ElementsAre("outer@1", "inner@2"));
}

TEST_F(DelayedTest, ScaledCallsStopWithTheTimeScaleUnscaledOnesGoOn) {
    world.GetTime().SetTimeScale(0.0f);
    KivDelayed::Call(0.25f, [&] { Mark("scaled"); });
    KivDelayed::Call(0.25f, [&] { Mark("unscaled"); })->SetUpdate(true);
    // Ten frames cover 1.25 s of unscaled time, yet at scale 0 the scaled call's 0.25 s never
    // elapses.
    Frames(10);
    EXPECT_THAT(log, ElementsAre("unscaled@2"));
}

// A callback that clears the list mid-pass: the calls it has not reached yet do not run, the
// walk reads nothing past the emptied list, and only what is made after the Clear is kept.
TEST_F(DelayedTest, ClearFromACallbackTakesEffectAfterThePass) {
    KivDelayed::Call(0.0f, [&] { Mark("oldest"); });
    KivDelayed::Call(0.0f, [&] { Mark("older"); });
    KivDelayed::Call(0.0f, [&] {
        Mark("clearing");
        KivDelayed::Call(0.0f, [&] { Mark("made before the clear"); });
        KivDelayed::Scenario().Clear();
        KivDelayed::Call(0.0f, [&] { Mark("made after the clear"); });
    });
    KivDelayed::Call(0.0f, [&] { Mark("newest"); });
    Frame();
    EXPECT_THAT(log, ElementsAre("newest@1", "clearing@1"));
    // The pass order is newest, clearing, older, oldest, so Clear drops the last two along with
    // the call made just before it.
    EXPECT_EQ(KivDelayed::Scenario().Count(), 1u);
    Frames(2);
    EXPECT_THAT(log, ElementsAre("newest@1", "clearing@1", "made after the clear@2"));
    EXPECT_EQ(KivDelayed::Scenario().Count(), 0u);
}

class Probe : public ISystem, public IExecuteSystem {
public:
    // Must be set before the engine executes the probe: calling an empty std::function throws.
    std::function<void()> onExecute;
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override { onExecute(); }
};

TEST_F(DelayedTest, ScenarioSitsInTheRootBelowTheGameScenarios) {
    KivDelayed::Call(0.0f, [&] { Mark("delayed"); });
    auto probe = std::make_shared<Probe>();
    probe->onExecute = [&] { Mark("game"); };
    KivEngine::Add(probe, 0);
    EXPECT_EQ(KivEngine::Get<KivDelayedCallScenario>().get(), &KivDelayed::Scenario());
    EXPECT_EQ(KivDelayed::Scenario().Name, "Delayed Call Scenario");
    Frame();
    // The engine outlives the test and the callback captures the test's locals by reference, so
    // the probe has to leave here.
    KivEngine::Remove(probe.get());
    EXPECT_THAT(log, ElementsAre("game@1", "delayed@1"));
}

} // namespace
} // namespace Kivhold::Core
