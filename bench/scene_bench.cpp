// The object model's hot paths: dispatching hooks every frame, copying a template, and
// finding the components of one type across the scenes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

namespace {

using namespace platform;

class Ticker : public Component {
public:
    long ticks = 0;
    float speed = 1.0f;
    Vector3 offset;
    Handle<SceneObject> target;

protected:
    void OnFrame() override { ++ticks; }
};

void RegisterTicker() {
    static bool done = [] {
        TypeRegistry::Global()
            .AddComponentType<Ticker>("Ticker")
            .Field("speed", &Ticker::speed)
            .Field("offset", &Ticker::offset)
            .Field("target", &Ticker::target);
        return true;
    }();
    (void)done;
}

// A whole frame (physics-step, per-frame and late passes included) over 100 roots of 100
// children, one per-frame component each. The ns_per_component counter is the figure to watch.
void BM_FrameHookDispatch(benchmark::State& state) {
    RegisterTicker();
    World world;
    Scene& scene = world.Scenes().CreateScene("Bench");
    const int roots = 100;
    const int children = static_cast<int>(state.range(0)) / roots;
    for (int r = 0; r < roots; ++r) {
        SceneObject& root = scene.CreateObject("Root");
        for (int c = 0; c < children - 1; ++c) root.CreateChild("Child").Add<Ticker>();
        root.Add<Ticker>();
    }
    world.RunFrame();  // first-frame hooks, order built
    for (auto _ : state) world.RunFrame();
    const double components = static_cast<double>(roots) * children;
    state.counters["ns_per_component"] = benchmark::Counter(
        components * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameHookDispatch)->Arg(10000);

class Marker : public Component {};

// A scene-wide lookup of one type that 10 of 2 000 objects carry (every object has a per-frame
// component too), as the renderer and the UI make several times a frame.
void BM_FindAllOfOneType(benchmark::State& state) {
    RegisterTicker();
    static bool registered = [] {
        TypeRegistry::Global().AddComponentType<Marker>("Marker");
        return true;
    }();
    (void)registered;
    World world;
    Scene& scene = world.Scenes().CreateScene("Bench");
    for (int r = 0; r < 200; ++r) {
        SceneObject& root = scene.CreateObject("Root");
        root.Add<Ticker>();
        for (int c = 0; c < 9; ++c) root.CreateChild("Child").Add<Ticker>();
        if (r % 20 == 7) root.Child(4).Add<Marker>();
    }
    world.RunFrame();
    std::size_t found = 0;
    for (auto _ : state) {
        auto markers = world.FindAll<Marker>();
        found = markers.size();
        benchmark::DoNotOptimize(markers.data());
    }
    if (found != 10) state.SkipWithError("expected 10 markers");
}
BENCHMARK(BM_FindAllOfOneType);

// A 20-object template (a root, four limbs of four parts each, three extras), one component
// with a reference into the template on every object.
void BM_Instantiate20(benchmark::State& state) {
    RegisterTicker();
    World world;
    world.Scenes().CreateScene("Bench");
    auto prefab = SceneObject::CreateDetached("Prefab");
    prefab->Add<Ticker>().target = prefab.get();
    for (int limb = 0; limb < 4; ++limb) {
        SceneObject* part = &prefab->CreateChild("Limb" + std::to_string(limb));
        part->Add<Ticker>().target = prefab.get();
        for (int i = 0; i < 3; ++i) {
            part = &part->CreateChild("Part" + std::to_string(i));
            part->Add<Ticker>().target = part;
        }
    }
    for (int extra = 0; extra < 3; ++extra) prefab->CreateChild("Extra").Add<Ticker>();

    for (auto _ : state) {
        SceneObject& copy = world.Instantiate(*prefab);
        state.PauseTiming();
        copy.DestroyImmediate();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate20)->Unit(benchmark::kMicrosecond);

} // namespace
