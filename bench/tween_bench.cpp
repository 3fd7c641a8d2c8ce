// Per-frame cost of the tween manager and the animators: a busy UI screen has a few hundred
// tweens, a level a few dozen animators.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/anim/animation_types.h"
#include "platform/anim/animator.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/tween/tweens.h"

namespace {

using namespace platform;

void TweenFrame(benchmark::State& state) {
    World world;
    Scene& scene = world.Scenes().CreateScene("Bench");
    const int count = static_cast<int>(state.range(0));
    // Sized once and never grown: the tweens' callbacks hold references to its elements, and a
    // reallocation would leave those dangling.
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        SceneObject& object = scene.CreateObject("T");
        float& value = values[static_cast<std::size_t>(i)];
        // Each tween reads and writes its own float and is tied to its own object. Looping back
        // and forth keeps the number of running tweens steady, so later iterations carry the same
        // load as early ones.
        FadeFromTo([&value] { return value; }, [&value](float v) { value = v; }, 0.0f, 1.0f, 1.0f, &object)
            .SetLoops(-1, LoopMode::Yoyo);
    }
    for (auto _ : state) world.RunFrame();
    // Counts one item per tween and frame: 1000 tweens over 500 iterations give 500,000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(TweenFrame)->Arg(100)->Arg(1000);

void AnimatorFrame(benchmark::State& state) {
    RegisterAnimationTypes();
    World world;
    Scene& scene = world.Scenes().CreateScene("Bench");
    // One clip and one controller are shared by all the animators, so the count scales the
    // animators and not the animation data.
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = true;
    for (const char* property : {"position.y", "rotation.z", "scale.x"})
        clip->tracks.push_back({"Child", property, Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f)});
    clip->events.push_back({0.5f, "Nothing"});
    auto controller = std::make_shared<AnimatorController>();
    controller->states.push_back({"loop", AssetRef<AnimationClip>(clip, "Bench/Loop"), 1.0f});
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        SceneObject& object = scene.CreateObject("A");
        // The clip's tracks name "Child" as their target, so each animated object needs a child of
        // that name.
        object.CreateChild("Child");
        object.Add<Animator>().controller = AssetRef<AnimatorController>(controller, "Bench/Controller");
    }
    for (auto _ : state) world.RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(AnimatorFrame)->Arg(50);

} // namespace
