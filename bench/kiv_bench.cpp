// Per-frame costs of the framework's spine: phase dispatch through nested scenarios, a simple
// system's node walk and the pending delayed calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "framework/core/core_types.h"
#include "framework/core/kiv_engine.h"
#include "framework/core/kiv_simple_system.h"
#include "framework/tasks/kiv_delayed.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace {

using namespace Kivhold::Core;

// Times three pieces of per-frame work: the engine's Execute passing through nested scenarios, a
// two-component system walking its entities, and delayed calls that are still waiting. Tick and
// Move do almost nothing themselves, so the figures show mostly the framework's own cost. The
// engine and the delayed calls are reached through static functions and keep their state between
// benchmarks, so the last two benchmarks empty what they filled.
class Tick : public ISystem, public IExecuteSystem {
public:
    long ticks = 0;
    void AddedToEngine() override {}
    void RemovedFromEngine() override {}
    void Execute() override { ++ticks; }
};

// 100 systems in 10 scenarios of 10, under the root.
void BM_EngineExecuteNested(benchmark::State& state) {
    auto root = std::make_shared<KivScenario>("Systems");
    KivEngine::SetScenario(root);
    for (int s = 0; s < 10; ++s) {
        auto nested = std::make_shared<KivScenario>("Nested");
        // The remainder gives four systems the value 0 and three each 1 and 2, so the values
        // arrive mixed instead of already sorted.
        for (int i = 0; i < 10; ++i) nested->Add<Tick>(i % 3);
        root->Add(nested, s);
    }
    for (auto _ : state) KivEngine::Execute();
    // Counts the 100 Tick systems, so the reported rate is per system and not per frame.
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_EngineExecuteNested);

class Position : public platform::Component {
public:
    float x = 0.0f;
};
class Velocity : public platform::Component {
public:
    float dx = 1.0f;
};

class Move : public KivSimpleSystem<Position, Velocity> {
public:
    void UpdateNode(Position* aComp1, Velocity* aComp2) override { aComp1->x += aComp2->dx; }
};

void BM_SimpleSystemOverNodes(benchmark::State& state) {
    RegisterCoreTypes();
    // The function runs once for 1000 and again for 10000 entities, and more often while
    // iterations are estimated; the types are registered only the first time.
    static const bool registered = [] {
        platform::TypeRegistry::Global().AddComponentType<Position>("BenchPosition");
        platform::TypeRegistry::Global().AddComponentType<Velocity>("BenchVelocity");
        return true;
    }();
    (void)registered;
    platform::World world;
    platform::Scene& scene = world.Scenes().CreateScene("Bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        platform::SceneObject& object = scene.CreateObject("e");
        KivEntity& entity = object.Add<KivEntity>();
        object.Add<Position>();
        object.Add<Velocity>();
        // The entity is handed to the engine after both components are attached, so it is complete
        // when it gets there.
        KivEngine::AddEntity(&entity);
    }
    KivScenario scenario("Bench");
    auto move = scenario.Add<Move>(0);
    for (auto _ : state) move->Execute();
    state.SetItemsProcessed(state.iterations() * count);
    // The system and the entities are taken out while the world that owns the components still
    // exists. Emptying the engine's list also lets the 10000 run start without the 1000 entities
    // of the run before.
    scenario.Remove(move.get());
    while (!KivEngine::Entities().empty()) KivEngine::RemoveEntity(KivEngine::Entities().back());
}
BENCHMARK(BM_SimpleSystemOverNodes)->Arg(1000)->Arg(10000);

void BM_PendingDelayedCalls(benchmark::State& state) {
    platform::World world;
    world.GetTime().BeginFrame(1.0f / 60.0f);
    const int count = static_cast<int>(state.range(0));
    // A delay of a billion seconds never comes due, and the loop doesn't advance the time either,
    // so each pass measures only the look at waiting calls.
    for (int i = 0; i < count; ++i) KivDelayed::Call(1.0e9f, [] {});
    KivDelayedCallScenario& scenario = KivDelayed::Scenario();
    for (auto _ : state) scenario.Execute();
    state.SetItemsProcessed(state.iterations() * count);
    // Without this the calls would still be pending in the next run and add to its count.
    scenario.Clear();
}
BENCHMARK(BM_PendingDelayedCalls)->Arg(10000);

} // namespace
