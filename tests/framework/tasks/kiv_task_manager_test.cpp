/*
 * Pins the frame-by-frame behaviour of task managers, which work through a queue of steps, one run
 * per engine pass. A step returns true when it is done, and the next one starts on the following
 * frame. The tests queue steps, drive frames by hand and compare the log of name@frame marks, so a
 * step run twice, skipped or run late shows up at once. Managers are run by a shared scenario,
 * which the fixture empties after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/tasks/frame_fixture.h"
#include "framework/tasks/kiv_task_manager.h"
#include "framework/tasks/kiv_task_manager_scenario.h"

namespace Kivhold::Tasks {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TaskManagerTest : public testing::FrameTest {
protected:
    // A step that marks itself and is done on its n-th run.
    std::function<bool()> Step(const std::string& aName, int aRuns = 1) {
        // std::function copies its target, so the counter is shared to let all copies of a step
        // count together.
        auto runs = std::make_shared<int>(0);
        return [this, aName, aRuns, runs] {
            Mark(aName);
            // The remainder makes the count start over: with aRuns 3 the step is done on runs 3, 6
            // and so on, so a requeued step needs its full number of runs again.
            return ++*runs % aRuns == 0;
        };
    }
};

TEST_F(TaskManagerTest, OneStepCompletesPerFrameAndCompletionComesAFrameLater) {
    auto manager = KivTaskManager::Do();
    int finished = 0;
    manager->EventFinished.Add([&](KivTaskManager*) { ++finished; });
    manager->Task(Step("A", 3)).InstantTask([&] { Mark("B"); }).OnComplete([&] { Mark("complete"); });
    EXPECT_TRUE(manager->IsStarted());
    // A has already left the queue as the current step, so only B is counted; the completion
    // callback is not a step.
    EXPECT_EQ(manager->TaskCount(), 1);
    Frames(7);
    EXPECT_THAT(log, ElementsAre("A@1", "A@2", "A@3", "B@4", "complete@5"));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(manager->IsStarted());

    // A new step restarts it; the one-shot callback is gone.
    manager->InstantTask([&] { Mark("C"); });
    Frames(3);
    EXPECT_THAT(log, ElementsAre("A@1", "A@2", "A@3", "B@4", "complete@5", "C@8"));
    // C runs in frame 8 and the manager finishes again in frame 9. The event handler stays
    // subscribed across the restart, unlike the OnComplete callback.
    EXPECT_EQ(finished, 2);
}

TEST_F(TaskManagerTest, CycledManagerRequeuesStepsUnlessTheyIgnoreTheCycle) {
    auto manager = KivTaskManager::Do(true);
    // The second argument of Task keeps a step out of the requeueing, so "once" is missing from
    // the second round on.
    manager->Task(Step("A")).Task(Step("once"), true).Task(Step("B"));
    Frames(7);
    EXPECT_THAT(log, ElementsAre("A@1", "once@2", "B@3", "A@4", "B@5", "A@6", "B@7"));
    manager->Kill();
}

TEST_F(TaskManagerTest, UrgentStepsRunRightAfterTheCurrentOne) {
    auto manager = KivTaskManager::Do();
    manager->Task(Step("A", 2)).Task(Step("later"));
    Frame();
    // Each urgent step goes to the front of the queue, so the one added last runs first. The
    // current step A still has a run left and finishes before either.
    manager->UrgentTask(Step("urgent")).UrgentInstantTask([&] { Mark("most urgent"); });
    Frames(4);
    EXPECT_THAT(log, ElementsAre("A@1", "A@2", "most urgent@3", "urgent@4", "later@5"));
}

TEST_F(TaskManagerTest, ArgumentsAndTheTrailingIgnoreCycleFlag) {
    auto manager = KivTaskManager::Do(true);
    std::vector<std::string> seen;
    manager->InstantTask([&](int a, bool b) { seen.push_back(std::to_string(a) + (b ? "t" : "f")); }, 1, true);
    // A trailing bool is an argument if the callable has a parameter for it, as in the call above.
    // This callable takes only the int, so here true means ignore the cycle.
    manager->InstantTask([&](int a) { seen.push_back("once " + std::to_string(a)); }, 2, true);
    Frames(4);
    EXPECT_THAT(seen, ElementsAre("1t", "once 2", "1t", "1t"));
    manager->Kill();
}

TEST_F(TaskManagerTest, DelayWaitsTheWholeTime) {
    auto manager = KivTaskManager::Do();
    manager->Delay(0.5f).InstantTask([&] { Mark("after"); });
    Frames(5, 0.25f);
    // 0.25 s frames: the wait ends in frame 2, the next step runs in frame 3.
    EXPECT_THAT(log, ElementsAre("after@3"));
}

TEST_F(TaskManagerTest, StopAndStartAgainStillRunsOncePerFrame) {
    auto manager = KivTaskManager::Do();
    manager->Task(Step("A", 100)).Task(Step("B", 100));
    Frame();
    manager->Stop();
    Frame();
    manager->Start();
    Frames(2);
    // Starting again must not enter the manager in the scenario a second time, or its steps would
    // run twice per frame.
    EXPECT_EQ(KivTaskManager::Scenario().Count(), 1u);
    // Starting again moves on to the next step.
    EXPECT_THAT(log, ElementsAre("A@1", "B@3", "B@4"));
}

TEST_F(TaskManagerTest, PausedManagerResumesWhereItWas) {
    auto manager = KivTaskManager::Do();
    manager->Task(Step("A", 2)).Task(Step("B"));
    Frame();
    manager->IsPaused = true;
    Frames(2);
    manager->IsPaused = false;
    Frames(2);
    // Pausing keeps the current step and its run count: A resumes in frame 4 with its second run,
    // where Stop and Start would have moved on to B.
    EXPECT_THAT(log, ElementsAre("A@1", "A@4", "B@5"));
}

TEST_F(TaskManagerTest, ManualModeRunsOnlyWhenTheOwnerSaysSo) {
    auto manager = KivTaskManager::Do();
    manager->SetUpdateMode(UpdateMode::Manual).Task(Step("A")).Task(Step("B"));
    Frames(2);
    EXPECT_THAT(log, IsEmpty());
    manager->Execute();
    // This run comes from the direct Execute call; it is marked with frame 2 because no new frame
    // has begun.
    EXPECT_THAT(log, ElementsAre("A@2"));
    manager->SetUpdateMode(UpdateMode::Auto);
    Frame();
    EXPECT_THAT(log, ElementsAre("A@2", "B@3"));
}

TEST_F(TaskManagerTest, KillDropsTheQueueBreakDropsTheCurrentStep) {
    auto manager = KivTaskManager::Do();
    manager->Task(Step("A", 100)).Task(Step("B", 100)).Task(Step("C"));
    Frame();
    manager->Break();
    Frame();
    // Break abandons A after one of its 100 runs, and B takes over in the next frame.
    EXPECT_THAT(log, ElementsAre("A@1", "B@2"));
    manager->Kill();
    EXPECT_FALSE(manager->IsStarted());
    EXPECT_EQ(manager->TaskCount(), 0);
    manager->Execute();  // stopped: nothing
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TaskManagerTest, StepBreakingItsOwnManagerMovesOnOnce) {
    auto manager = KivTaskManager::Do();
    manager->Task([&] {
        Mark("A");
        // The step both breaks the manager and reports itself done. If each of these advanced the
        // queue, B would be skipped and C would run in frame 2.
        manager->Break();
        return true;
    });
    manager->Task(Step("B")).Task(Step("C"));
    Frames(3);
    EXPECT_THAT(log, ElementsAre("A@1", "B@2", "C@3"));
}

TEST_F(TaskManagerTest, KillAllStopsEveryManager) {
    auto first = KivTaskManager::Do();
    auto second = KivTaskManager::Do();
    first->Task(Step("first", 100));
    second->Task(Step("second", 100));
    KivTaskManager::Scenario().KillAll();
    Frame();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(KivTaskManager::Scenario().Count(), 0u);
}

TEST_F(TaskManagerTest, ManagerOnlyHeldByTheScenarioFinishesSafely) {
    // The returned handle is gone at the end of this statement, so the scenario alone has to keep
    // the manager alive through its step and its completion callback.
    KivTaskManager::Do()->InstantTask([&] { Mark("A"); }).OnComplete([&] { Mark("done"); });
    Frames(3);
    EXPECT_THAT(log, ElementsAre("A@1", "done@2"));
}

} // namespace
} // namespace Kivhold::Tasks
