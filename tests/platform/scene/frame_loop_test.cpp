// The order of one frame, and the clocks as hooks see them.
#include <stdexcept>

#include "platform/flow/routine.h"
#include "scene_fixture.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes the frame time each hook sees.
class ClockProbe : public Component {
public:
    // One entry per hook call: the hook's name and the DeltaTime() it saw.
    std::vector<std::pair<std::string, float>> seen;

protected:
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }

private:
    void Note(const char* hook) {
        Time& time = GetWorld()->GetTime();
        // The suffix records whether the clock says a physics step is running, so a step hook
        // should read "step in step" and a frame hook plain "frame".
        seen.emplace_back(std::string(hook) + (time.InPhysicsStep() ? " in step" : ""), time.DeltaTime());
    }
};

void RegisterClockProbe() {
    // The comma operator runs both registrations in order and ends in true. As a static
    // initializer this happens on the first call and is skipped on later ones.
    static bool done = (RegisterTestTypes(), TypeRegistry::Global().AddComponentType<ClockProbe>("ClockProbe"), true);
    (void)done;
}

class SceneFrameLoop : public SceneTest {
protected:
    // A member initializer runs for every test object, before the test body, so the probe type is
    // known by the time a test adds one.
    bool registered = (RegisterClockProbe(), true);

    // Tests call this after their first frame, so the stages show up just in the frames they look
    // at.
    void AddStages() {
        for (auto [stage, name] : {std::pair{FrameStage::Physics, "physics"}, {FrameStage::Input, "input"},
                                   {FrameStage::Tweens, "tweens"}, {FrameStage::Animation, "animation"},
                                   {FrameStage::Render, "render"}})
            world.AddStage(stage, [name = std::string(name)] { Events().push_back("stage." + name); });
    }
};

TEST_F(SceneFrameLoop, OneFrameRunsInItsFixedOrder) {
    Recorder& actor = Recorded("A");
    Recorder& doomed = Recorded("D");
    world.RunFrame();  // first-frame hooks done; the next frame has one physics step
    AddStages();
    actor.on_frame = [&doomed](Recorder& self) {
        self.on_frame = nullptr;
        doomed.Object().Destroy();
    };
    Events().clear();
    world.RunFrame();
    // D is destroyed during A's frame hook, so it has a step but no frame or late entry. Its
    // removal comes after the late pass and before rendering.
    EXPECT_THAT(Events(), ElementsAre("A.step", "D.step", "stage.physics", "stage.input", "A.frame", "stage.tweens",
                                      "stage.animation", "A.late", "D.disabled", "D.destroyed", "stage.render"));
}

TEST_F(SceneFrameLoop, RoutinesResumeInTheirPhases) {
    Recorder& actor = Recorded("A");
    world.RunFrame();
    AddStages();
    // The lambda is a temporary that is gone after this statement while its coroutine lives on, so
    // it must not capture anything: captures would die with it.
    actor.StartRoutine([]() -> Routine {
        co_await NextFrame();
        Events().push_back("routine.next frame");
        co_await NextPhysicsStep();
        Events().push_back("routine.after step");
    }());
    Events().clear();
    world.RunFrames(2);
    // The first wait ends after the frame hooks of the first frame, the second after the physics
    // stage of the next one.
    EXPECT_THAT(Only({"step", "physics", "frame", "next frame", "after step", "late"}),
                ElementsAre("A.step", "stage.physics", "A.frame", "routine.next frame", "A.late", "A.step",
                            "stage.physics", "routine.after step", "A.frame", "A.late"));
}

TEST_F(SceneFrameLoop, HeadlessFramesAreExactlyOneSixtiethOfASecond) {
    Time& time = world.GetTime();
    world.RunFrames(60);
    EXPECT_EQ(time.FrameCount(), 60);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 1.0f / 60.0f);
    // Sixty frames of 1/60 second add up to one second, give or take rounding, hence a tolerance.
    EXPECT_NEAR(time.GameTime(), 1.0, 1e-6);
    EXPECT_NEAR(time.RealTimeSinceStartup(), 1.0, 1e-6) << "the real clock follows the frame time";
}

TEST_F(SceneFrameLoop, PhysicsStepHooksSeeTheStepLength) {
    ClockProbe& probe = scene.CreateObject("Probe").Add<ClockProbe>();
    world.RunFrames(3);
    // After each of the three frames 0.0167, 0.0333 and 0.05 seconds have passed, which hold 0, 1
    // and 2 whole steps of 0.02. So the first frame has no step and the other two have one each.
    EXPECT_THAT(probe.seen, ElementsAre(std::pair{std::string("frame"), 1.0f / 60.0f},
                                        std::pair{std::string("step in step"), 0.02f},
                                        std::pair{std::string("frame"), 1.0f / 60.0f},
                                        std::pair{std::string("step in step"), 0.02f},
                                        std::pair{std::string("frame"), 1.0f / 60.0f}));
}

TEST_F(SceneFrameLoop, TimeScaleZeroFreezesStepsAndScaledTimeButNotFrames) {
    Recorder& actor = Recorded("A");
    world.RunFrame();
    world.GetTime().SetTimeScale(0.0f);
    actor.After(0.01, [] { Events().push_back("delay.scaled"); });
    // The last argument makes the delay count unscaled time. At 0.01 seconds it is shorter than
    // one frame, so it runs out even while scaled time stands still.
    actor.After(0.01, [] { Events().push_back("delay.unscaled"); }, true);
    Events().clear();
    world.RunFrames(30);
    EXPECT_THAT(Only({"step"}), IsEmpty());
    EXPECT_EQ(Only({"frame"}).size(), 30u);
    EXPECT_THAT(Only({"scaled", "unscaled"}), ElementsAre("delay.unscaled"));
    EXPECT_EQ(world.GetTime().DeltaTime(), 0.0f);

    world.GetTime().SetTimeScale(1.0f);
    // One frame at normal speed adds 1/60 second, more than the 0.01 the frozen delay was waiting
    // for.
    world.RunFrame();
    EXPECT_THAT(Only({"scaled", "unscaled"}), ElementsAre("delay.unscaled", "delay.scaled"));
}

TEST_F(SceneFrameLoop, StageHandlersAreGuardedAndRemovable) {
    console::LogCapture log;
    // Added first, so its exception would keep the second handler from running if each handler
    // were not guarded by itself.
    world.AddStage(FrameStage::Render, [] { throw std::runtime_error("no screen"); });
    StageHandle second = world.AddStage(FrameStage::Render, [] { Events().push_back("render.second"); });
    world.RunFrame();
    EXPECT_THAT(Events(), ElementsAre("render.second"));
    EXPECT_EQ(log.Messages(LogKind::Exception).size(), 1u);
    world.RemoveStage(second);
    world.RunFrame();
    // The log was not cleared, so the single entry is the one from the first frame: the removed
    // handler added nothing.
    EXPECT_THAT(Events(), ElementsAre("render.second"));
}

// A plain test without the fixture, because the fixture's own world would already be the current
// one.
TEST(SceneWorld, CurrentWorldIsTheNewestOne) {
    EXPECT_EQ(World::CurrentOrNull(), nullptr);
    EXPECT_THROW(World::Current(), std::logic_error);
    World outer;
    {
        World inner;
        EXPECT_EQ(&World::Current(), &inner);
        EXPECT_THROW(inner.CreateObject("Nowhere"), std::logic_error) << "no scene yet";
    }
    // With the inner world gone, the outer one is current again.
    EXPECT_EQ(&World::Current(), &outer);
}

} // namespace
} // namespace platform::testing
