/*
 * Checks in which order a KivScenario passes each phase to its systems, and how it handles changes
 * to its list while it is locked or being walked. The test systems append "name.phase" to one
 * shared log, calls, which the tests clear after setup and then compare as a whole. Scenarios can
 * hold other scenarios as systems, so ordering is checked through nesting too. The last tests go
 * through KivEngine, whose root scenario is static and carries over from one test to the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/kiv_engine.h"
#include "framework/core/kiv_scenario.h"

namespace Kivhold::Core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adding, enabling and disabling systems is logged as well, so a test that cares only about later
// phases has to clear this after its setup.
std::vector<std::string> calls;

// Records every phase it receives as "name.phase".
class Probe : public ISystem,
              public IInitializeSystem,
              public IDeinitializeSystem,
              public IExecuteSystem,
              public IExecuteFixedSystem,
              public IExecuteLateSystem,
              public ICleanupSystem,
              public IEnableSystem,
              public IDisableSystem,
              public IResetSystem {
public:
    explicit Probe(std::string aName = "p") : name(std::move(aName)) {}
    std::string name;
    // Called after "exec" is logged, so whatever the hook causes, such as "removed", follows it in
    // the log. Tests use it to change the scenario in the middle of a pass.
    std::function<void()> onExecute;

    void AddedToEngine() override { Log("added"); }
    void RemovedFromEngine() override { Log("removed"); }
    void Initialize() override { Log("init"); }
    void Deinitialize() override { Log("deinit"); }
    void Execute() override {
        Log("exec");
        if (onExecute) onExecute();
    }
    void ExecuteFixed() override { Log("fixed"); }
    void ExecuteLate() override { Log("late"); }
    void Cleanup() override { Log("cleanup"); }
    void Enable() override { Log("enable"); }
    void Disable() override { Log("disable"); }
    void Reset() override { Log("reset"); }

private:
    void Log(const char* phase) { calls.push_back(name + "." + phase); }
};

// Implements a single phase beyond the required ISystem calls, to show that the other phases pass
// it by.
class ExecuteOnly : public ISystem, public IExecuteSystem {
public:
    void AddedToEngine() override { calls.push_back("only.added"); }
    void RemovedFromEngine() override { calls.push_back("only.removed"); }
    void Execute() override { calls.push_back("only.exec"); }
};

// A type of its own, so a lookup by type can ask for it apart from a plain KivScenario.
class Menu : public KivScenario {
public:
    Menu() : KivScenario("Menu") {}
};

class ScenarioTest : public ::testing::Test {
protected:
    ScenarioTest() { calls.clear(); }
    std::shared_ptr<Probe> Make(const std::string& aName, int aPriority) {
        auto probe = std::make_shared<Probe>(aName);
        scenario.Add(probe, aPriority);
        return probe;
    }
    KivScenario scenario{"Test"};
};

TEST_F(ScenarioTest, ExecutesHighestPriorityFirstAndTiesNewestFirst) {
    struct Case {
        std::vector<std::pair<std::string, int>> added;
        std::vector<std::string> expected;
    };
    // A new system goes ahead of those with equal priority: a, b and c at 0 run as c, b, a. In the
    // last case b and a share 5 and run first, then mid at 3 and low at -1.
    const std::vector<Case> cases = {
        {{{"one", 1}, {"two", 2}}, {"two.exec", "one.exec"}},
        {{{"two", 2}, {"one", 1}}, {"two.exec", "one.exec"}},
        {{{"a", 0}, {"b", 0}, {"c", 0}}, {"c.exec", "b.exec", "a.exec"}},
        {{{"a", 5}, {"low", -1}, {"b", 5}, {"mid", 3}}, {"b.exec", "a.exec", "mid.exec", "low.exec"}},
    };
    for (const auto& c : cases) {
        KivScenario local("Local");
        std::vector<std::shared_ptr<Probe>> keep;
        for (const auto& [name, priority] : c.added) {
            keep.push_back(std::make_shared<Probe>(name));
            local.Add(keep.back(), priority);
        }
        // Drops the "added" entries that the Add calls have just logged.
        calls.clear();
        local.Execute();
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(ScenarioTest, DisabledScenarioSkipsFramePhasesButNotLifecyclePhases) {
    Make("p", 0);
    scenario.Disable();
    EXPECT_FALSE(scenario.IsEnabled());
    // Disable passes its own phase on to the systems, so "p.disable" is dropped here to leave only
    // what a disabled scenario lets through.
    calls.clear();
    scenario.Execute();
    scenario.ExecuteFixed();
    scenario.ExecuteLate();
    scenario.Cleanup();
    scenario.Initialize();
    scenario.Deinitialize();
    scenario.Reset();
    // The four frame phases leave no entry, while init, deinit and reset still arrive.
    EXPECT_THAT(calls, ElementsAre("p.init", "p.deinit", "p.reset"));
    calls.clear();
    scenario.Enable();
    scenario.Execute();
    EXPECT_THAT(calls, ElementsAre("p.enable", "p.exec"));
}

TEST_F(ScenarioTest, SystemOnlyInThePhasesItImplements) {
    auto only = std::make_shared<ExecuteOnly>();
    scenario.Add(only, 0);
    scenario.Execute();
    scenario.Initialize();
    scenario.ExecuteFixed();
    scenario.Disable();
    scenario.Enable();
    scenario.Reset();
    EXPECT_THAT(calls, ElementsAre("only.added", "only.exec"));
    // The scenario is asked by raw pointer and hands back the shared pointer it held.
    EXPECT_EQ(scenario.Remove(only.get()), only);
    scenario.Execute();
    EXPECT_THAT(calls, ElementsAre("only.added", "only.exec", "only.removed"));
}

TEST_F(ScenarioTest, LockedAddAndRemoveWaitForTheLastUnlock) {
    auto kept = Make("kept", 0);
    calls.clear();
    scenario.Lock();
    scenario.Lock();
    auto late = std::make_shared<Probe>("late");
    scenario.Add(late, 1);
    scenario.Remove(kept.get());
    // The walk still uses the list as it was before the lock, so "kept" runs and "late" does not.
    // The same holds after the first Unlock, since one lock remains.
    scenario.Execute();
    scenario.Unlock();
    scenario.Execute();
    EXPECT_THAT(calls, ElementsAre("kept.exec", "kept.exec"));
    calls.clear();
    scenario.Unlock();
    // The waiting changes are applied in the order they were requested, and the systems hear of
    // them only now, not at the Add and Remove calls.
    EXPECT_THAT(calls, ElementsAre("late.added", "kept.removed"));
    calls.clear();
    scenario.Execute();
    EXPECT_THAT(calls, ElementsAre("late.exec"));
    scenario.Unlock();  // extra unlocks do not go negative
    EXPECT_FALSE(scenario.IsLocked());
}

TEST_F(ScenarioTest, RemoveTakesEveryPairOfTheSystem) {
    auto twice = Make("twice", 0);
    // Adding the same system again makes a second entry with its own priority, so it runs twice
    // per pass. One Remove by pointer takes out both.
    scenario.Add(twice, 3);
    calls.clear();
    scenario.Execute();
    EXPECT_THAT(calls, ElementsAre("twice.exec", "twice.exec"));
    scenario.Remove(twice.get());
    calls.clear();
    scenario.Execute();
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(ScenarioTest, GetFindsNestedScenariosAndRemoveOfMissingTypeIsNull) {
    auto menu = scenario.Add<Menu>(1);
    Make("p", 2);
    EXPECT_EQ(scenario.Get<Menu>(), menu);
    // Lookup accepts derived types, so asking for the base class finds the Menu as well.
    EXPECT_EQ(scenario.Get<KivScenario>(), menu);
    EXPECT_EQ(scenario.Get<ExecuteOnly>(), nullptr);
    EXPECT_EQ(scenario.Remove<ExecuteOnly>(), nullptr);
    EXPECT_EQ(scenario.Remove<Menu>(), menu);
    EXPECT_EQ(scenario.Get<Menu>(), nullptr);
}

TEST_F(ScenarioTest, NestedScenariosForwardInOrder) {
    auto menu = scenario.Add<Menu>(1);
    auto gameplay = std::make_shared<KivScenario>("Gameplay");
    scenario.Add(gameplay, 2);
    auto a = std::make_shared<Probe>("menuFirst");
    auto b = std::make_shared<Probe>("menuLast");
    menu->Add(a, 0);
    menu->Add(b, 0);
    auto g = std::make_shared<Probe>("gameplay");
    gameplay->Add(g, 0);
    calls.clear();
    scenario.Execute();
    // The outer priorities decide between the scenarios, 2 before 1. Inside the menu the two
    // systems tie at 0, so the newer one runs first.
    EXPECT_THAT(calls, ElementsAre("gameplay.exec", "menuLast.exec", "menuFirst.exec"));
}

// A system changing the list it is being walked from.
TEST_F(ScenarioTest, WalkToleratesChangesMidWalk) {
    struct Case {
        const char* name;
        std::function<void(KivScenario&, Probe&)> action;
        std::vector<std::string> firstPass;
    };
    // A system added at -5 lies ahead of the walk and still runs in this pass; one added at 50
    // lies behind it and waits for the next. Remove by type takes "bottom" although three probes
    // match, so that search starts from the lowest priority.
    const std::vector<Case> cases = {
        {"removes itself", [](KivScenario& s, Probe& self) { s.Remove(&self); },
         {"top.exec", "actor.exec", "actor.removed", "bottom.exec"}},
        {"adds below itself", [](KivScenario& s, Probe&) { s.Add(std::make_shared<Probe>("new"), -5); },
         {"top.exec", "actor.exec", "new.added", "bottom.exec", "new.exec"}},
        {"adds above itself", [](KivScenario& s, Probe&) { s.Add(std::make_shared<Probe>("new"), 50); },
         {"top.exec", "actor.exec", "new.added", "bottom.exec"}},
        {"removes the one below", [](KivScenario& s, Probe&) { s.Remove<Probe>(); },
         {"top.exec", "actor.exec", "bottom.removed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KivScenario local("Local");
        auto bottom = std::make_shared<Probe>("bottom");
        auto actor = std::make_shared<Probe>("actor");
        auto top = std::make_shared<Probe>("top");
        local.Add(bottom, 0);
        local.Add(actor, 1);
        local.Add(top, 2);
        bool done = false;
        // A raw pointer on purpose: a shared pointer captured in the probe's own hook would keep
        // it alive and hide a premature free.
        Probe* self = actor.get();
        actor->onExecute = [&] {
            // The action runs once, so a second call in the same pass could not add or remove
            // further systems.
            if (done) return;
            done = true;
            c.action(local, *self);
        };
        actor.reset();  // the scenario is the only owner: self-removal must not free it mid-call
        calls.clear();
        local.Execute();
        EXPECT_EQ(calls, c.firstPass);
    }
}

TEST(KivEngineTest, RootIsNamedSystemsAndForwardsToIt) {
    EXPECT_EQ(KivEngine::Scenario().Name, "Systems");
    calls.clear();
    auto probe = std::make_shared<Probe>("root");
    EXPECT_EQ(KivEngine::Add(probe, 0), probe);
    KivEngine::Execute();
    KivEngine::ExecuteFixed();
    KivEngine::Initialize();
    KivEngine::Cleanup();
    EXPECT_EQ(KivEngine::Get<Probe>(), probe);
    // The root outlives this test, so a probe left in it would keep logging into the tests that
    // follow.
    KivEngine::Remove(probe.get());
    EXPECT_THAT(calls, ElementsAre("root.added", "root.exec", "root.fixed", "root.init", "root.cleanup", "root.removed"));
}

} // namespace
} // namespace Kivhold::Core

namespace Kivhold::Core {
namespace {

TEST(KivEngineTest, ReplacingTheRootFromInsideAPassIsSafe) {
    calls.clear();
    {
        // The local pointers end with this block. After it the engine alone holds the scenario,
        // and the scenario alone holds the probe.
        auto first = std::make_shared<KivScenario>("Systems");
        KivEngine::SetScenario(first);
        auto probe = std::make_shared<Probe>("old");
        first->Add(probe, 0);
        // Replacing the root drops the engine's hold on the scenario whose Execute is still
        // running, along with the probe whose hook this is.
        probe->onExecute = [] { KivEngine::SetScenario(std::make_shared<KivScenario>("Systems")); };
    }
    KivEngine::Execute();  // the old root and its probe are freed only after the pass
    KivEngine::Execute();
    // The second Execute reaches the new, empty root and logs nothing. There is also no
    // "old.removed": replacing the root does not tell its systems that they have left the engine.
    EXPECT_THAT(calls, ElementsAre("old.added", "old.exec"));
    EXPECT_EQ(KivEngine::Scenario().SystemCount(), 0u);
}

} // namespace
} // namespace Kivhold::Core
