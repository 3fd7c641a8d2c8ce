// Taking an instance out of a pool and putting it back: what every pooled effect and sound
// costs during play. Goal: at most 50 ns for the pair.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/pools/kiv_pool.h"
#include "framework/pools/kiv_poolable.h"
#include "framework/pools/pool_name_hash.h"
#include "framework/pools/pool_types.h"
#include "platform/data/object_ids.h"
#include "platform/data/prefab.h"
#include "platform/scene/world.h"

namespace {

using namespace Kivhold::Pools;

KivPoolPreset::Item Item(const char* aName, int aInitialSize) {
    auto root = platform::SceneObject::CreateDetached(aName);
    root->Add<KivPoolable>();
    KivPoolPreset::Item item;
    item.prefab = {std::make_shared<platform::Prefab>(std::move(root), std::make_shared<platform::ObjectIds>()),
                   std::string("prefabs/") + aName};
    item.initialSize = aInitialSize;
    return item;
}

// Through the container, as the game's systems hold their instances.
void BM_ContainerGetAndReturn(benchmark::State& state) {
    RegisterPoolTypes();
    platform::World world;
    world.Scenes().CreateScene("Main");
    KivPool::Reset();
    KivPool::Add(Item("Boom", 4));
    KivPoolContainer& pool = *KivPool::GetContainer("Boom");
    for (auto _ : state) {
        KivPoolable* poolable = pool.Get();
        benchmark::DoNotOptimize(poolable);
        poolable->ReturnToPool();
    }
    KivPool::Reset();
}
BENCHMARK(BM_ContainerGetAndReturn);

// By name among 20 pools, the last one found, with the listeners a pooled effect has.
void BM_RegistryGetByNameAndReturn(benchmark::State& state) {
    RegisterPoolTypes();
    platform::World world;
    world.Scenes().CreateScene("Main");
    KivPool::Reset();
    static const char* const names[] = {"P0",  "P1",  "P2",  "P3",  "P4",  "P5",  "P6",  "P7",  "P8",  "P9",
                                        "P10", "P11", "P12", "P13", "P14", "P15", "P16", "P17", "P18", "Boom"};
    for (const char* name : names) KivPool::Add(Item(name, 2));
    int heard = 0;
    platform::SceneObject* probe = KivPool::Get("Boom");
    KivPoolable& listened = *probe->Get<KivPoolable>();
    listened.EventExtractedFromPool.Add([&heard] { ++heard; });
    listened.EventPlacedToPool.Add([&heard] { ++heard; });
    listened.ReturnToPool();
    for (auto _ : state) {
        platform::SceneObject* instance = KivPool::Get("Boom");
        benchmark::DoNotOptimize(instance);
        instance->Get<KivPoolable>()->ReturnToPool();
    }
    benchmark::DoNotOptimize(heard);
    KivPool::Reset();
}
BENCHMARK(BM_RegistryGetByNameAndReturn);

// The deactivate and activate pair alone, which every get and return includes: the part of the
// cost that belongs to the object model, not to the pools.
void BM_ActivationPairAlone(benchmark::State& state) {
    RegisterPoolTypes();
    platform::World world;
    world.Scenes().CreateScene("Main");
    platform::SceneObject& object = world.CreateObject("Boom");
    object.Add<KivPoolable>();
    for (auto _ : state) {
        object.SetActive(false);
        object.SetActive(true);
    }
}
BENCHMARK(BM_ActivationPairAlone);

} // namespace
