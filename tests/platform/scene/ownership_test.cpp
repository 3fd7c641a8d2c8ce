// What a component owns (routines, delayed calls, timed calls, subscriptions) and when it ends.
#include "platform/flow/event.h"
#include "platform/flow/routine.h"
#include "platform/scene/message.h"
#include "scene_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Ties routines, delays, repeating calls and event subscriptions to one component and checks which
// of them survive it being destroyed or deactivated. ScheduleEverything starts one of each kind,
// and each writes a distinct word into Events(), so the list shows what still ran. The tests run a
// frame before scheduling, to get the owner's first-frame hook out of the way. The rest covers
// when a routine starts, when timed calls fire and which components a message reaches.
class SceneOwnership : public SceneTest {
protected:
    // Everything a component can own, each writing its name into Events() when it runs.
    void ScheduleEverything(Recorder& owner, Event<>& event) {
        // Starting the routine writes nothing yet, because its body waits for a frame before its
        // first entry.
        owner.StartRoutine(Ticks());
        owner.After(0.0, [] { Events().push_back("delay"); });
        owner.AfterSteps(1, [] { Events().push_back("step delay"); });
        owner.InvokeRepeating("Ping", 0.0, 0.02);
        // Bound to the component's lifetime instead of its active state, which is why it outlasts
        // deactivation but not destruction.
        event.Add(owner.Life(), [] { Events().push_back("event"); });
    }

    static Routine Ticks() {
        // Never returns by itself, so it stops only when its owner ends it.
        for (;;) {
            co_await NextFrame();
            Events().push_back("routine");
        }
    }

    // The distinct kinds of event recorded, in first-seen order.
    static std::vector<std::string> Kinds() {
        // A vector with a linear search keeps the first-seen order, which a set would lose.
        std::vector<std::string> kinds;
        for (const auto& event : Events())
            if (std::find(kinds.begin(), kinds.end(), event) == kinds.end()) kinds.push_back(event);
        return kinds;
    }
};

TEST_F(SceneOwnership, EverythingRunsWhileTheOwnerIsActive) {
    Recorder& owner = Recorded("A");
    world.RunFrame();
    Event<> event;
    ScheduleEverything(owner, event);
    Events().clear();
    // Three frames cover 0.05 s, enough for at least one 0.02 s step, which the step delay needs.
    world.RunFrames(3);
    event.Raise();
    // How many pings fall into three frames depends on the timing, so only their presence is
    // checked.
    EXPECT_THAT(Only({"ping"}), ::testing::Not(IsEmpty()));
    for (const char* kind : {"routine", "delay", "step delay", "event"})
        EXPECT_NE(std::find(Events().begin(), Events().end(), kind), Events().end()) << kind;
}

TEST_F(SceneOwnership, NothingOwnedByADestroyedComponentRuns) {
    Recorder& owner = Recorded("A");
    world.RunFrame();
    Event<> event;
    ScheduleEverything(owner, event);
    owner.Destroy();
    // Cleared after Destroy, and the two hooks still turn up below: they run with the next frame
    // and not inside the call.
    Events().clear();
    world.RunFrames(5);
    event.Raise();
    EXPECT_THAT(Events(), ElementsAre("A.disabled", "A.destroyed"));
    EXPECT_TRUE(event.Empty()) << "the subscription was dropped";
}

TEST_F(SceneOwnership, DeactivationEndsRoutinesAndDelaysButKeepsSubscriptionsAndRepeatingCalls) {
    Recorder& owner = Recorded("A");
    world.RunFrame();
    Event<> event;
    ScheduleEverything(owner, event);
    owner.Object().SetActive(false);
    Events().clear();
    world.RunFrames(5);
    event.Raise();
    // The pings come from the frames and the event from the Raise after them. The routine and both
    // delays are gone, even though nothing was cancelled by hand.
    EXPECT_THAT(Kinds(), ElementsAre("A.ping", "event"));

    owner.Object().SetActive(true);
    Events().clear();
    world.RunFrames(2);
    EXPECT_THAT(Only({"ping"}), ::testing::Not(IsEmpty()));
    EXPECT_EQ(std::count(Events().begin(), Events().end(), "routine"), 0) << "ended for good, not paused";
    EXPECT_TRUE(owner.StartRoutine(Ticks())) << "new routines run after reactivation";
}

TEST_F(SceneOwnership, RoutineStartsInsideTheCall) {
    Recorder& owner = Recorded("A");
    auto routine = []() -> Routine {
        Events().push_back("R.step1");
        co_await NextFrame();
        Events().push_back("R.step2");
    };
    Events().clear();
    owner.StartRoutine(routine());
    EXPECT_THAT(Events(), ElementsAre("R.step1"));
    world.RunFrame();
    // NextFrame resumes the routine between the frame hook and the late hook, so it sees what this
    // frame's hooks did and late hooks see what it did.
    EXPECT_THAT(Only({"frame", "step1", "step2", "late"}), ElementsAre("R.step1", "A.frame", "R.step2", "A.late"));
}

TEST_F(SceneOwnership, NoRoutineOrDelayStartsOnAnInactiveObject) {
    console::LogCapture log;
    Recorder& owner = Recorded("A");
    owner.Object().SetActive(false);
    bool ran = false;
    // The routine reaches ran through this closure, so the closure has to outlive it; a named
    // variable does that, where a temporary would not.
    auto routine = [&ran]() -> Routine {
        ran = true;
        co_return;
    };
    // Calling routine() only builds the coroutine. Its body waits for StartRoutine, which refuses
    // here, so ran stays false.
    EXPECT_FALSE(owner.StartRoutine(routine()));
    EXPECT_FALSE(owner.After(0.0, [&ran] { ran = true; }));
    owner.Object().SetActive(true);
    world.RunFrames(2);
    EXPECT_FALSE(ran) << "not even after reactivation";
    // One error for each of the two refused calls.
    EXPECT_EQ(log.Messages(LogKind::Error).size(), 2u);

    owner.SetEnabled(false);
    EXPECT_TRUE(owner.StartRoutine(routine())) << "a disabled component on an active object may";
    // The body has no wait in it, so it has finished before StartRoutine returns.
    EXPECT_TRUE(ran);
}

TEST_F(SceneOwnership, TimedCallsGoByRegisteredMethodName) {
    console::LogCapture log;
    Recorder& owner = Recorded("A");
    owner.Invoke("Ping", 0.05);
    EXPECT_TRUE(owner.IsInvoking("Ping"));
    owner.Invoke("NoSuchMethod", 0.0);
    EXPECT_EQ(log.Messages(LogKind::Error).size(), 1u);
    // Two frames are 0.033 s, short of the 0.05 s delay, and four are 0.067 s, past it. The third
    // lands on 0.05 s itself, where rounding would decide, so nothing is checked there.
    world.RunFrames(2);
    EXPECT_THAT(Only({"ping"}), IsEmpty());
    world.RunFrames(2);
    EXPECT_THAT(Only({"ping"}), ElementsAre("A.ping"));
    // A single timed call is forgotten once it has fired.
    EXPECT_FALSE(owner.IsInvoking("Ping"));
}

TEST_F(SceneOwnership, MessagesReachEveryComponentWithTheMethodInAttachOrder) {
    console::LogCapture log;
    SceneObject& object = scene.CreateObject("A");
    object.Add<Recorder>("R1");
    object.Add<PingCounter>();  // no Ping: skipped silently
    Recorder& second = object.Add<Recorder>("R2");
    object.Add<Recorder>("R3");
    Events().clear();

    // True means that at least one component had a matching method; the one without it does not
    // spoil the result.
    EXPECT_TRUE(SendMessage(object, "Ping"));
    EXPECT_TRUE(SendMessage(object, "Ping", MethodArgument::Int(7)));
    EXPECT_FALSE(SendMessage(object, "Ping", MethodArgument::String("x"))) << "no overload for a string";
    EXPECT_FALSE(SendMessage(object, "Nobody"));
    EXPECT_THAT(Events(), ElementsAre("R1.ping", "R2.ping", "R3.ping", "R1.ping(7)", "R2.ping(7)", "R3.ping(7)"));
    EXPECT_TRUE(log.Lines().empty());

    second.Destroy();
    object.SetActive(false);
    // Deactivation has just logged disable hooks, which would break the exact list below.
    Events().clear();
    SendMessage(object, "Ping");
    EXPECT_THAT(Events(), ElementsAre("R1.ping", "R2.ping", "R3.ping"))
        << "a direct call: inactive objects and components destroyed this frame still receive it";
}

} // namespace
} // namespace platform::testing
