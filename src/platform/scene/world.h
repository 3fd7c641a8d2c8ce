#pragma once
// The world: the scenes, the clocks, the scheduler and the frame loop.
//
// One frame, in order:
//   physics steps (as many 0.02 s steps as scaled time owes, at most 8), each: pending
//     first-frame hooks, physics-step hooks, the Physics stage (simulation and its callbacks),
//     then routines and delays waiting for the step;
//   the Input stage;
//   pending first-frame hooks, per-frame hooks;
//   routines, delayed calls and timed calls;
//   the Tweens and Animation stages;
//   late per-frame hooks;
//   asynchronous scene operations;
//   destruction of everything destroyed during the frame;
//   the Render stage.
// Stages are where the other engine modules (physics, input, tweens, animation, rendering)
// plug in.
//
// Game code reaches the world through World::Current(); a test makes a fresh World, which is
// current until it is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/flow/scheduler.h"
#include "platform/flow/time.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/hook_dispatcher.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_lists.h"

namespace platform {

enum class FrameStage { Physics, Input, Tweens, Animation, Render };

// What the last frame cost, on the steady clock: everything but the render stage, the render
// stage, and how many physics steps it ran. For frame statistics; it changes nothing.
struct FrameTiming {
    double logicSeconds = 0.0;
    double renderSeconds = 0.0;
    int physicsSteps = 0;
};

struct StageHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class World {
public:
    // Headless: every RunFrame() advances exactly 1/60 s and the real-time clock follows the
    // frame time, so runs repeat exactly.
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

    explicit World(bool headless = true);
    // Unloads every scene (disable and destroy hooks run), then becomes no longer current.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world game code runs in; std::logic_error when there is none.
    static World& Current();
    static World* CurrentOrNull();

    Time& GetTime() { return time_; }
    Scheduler& GetScheduler() { return scheduler_; }
    SceneManager& Scenes() { return *scenes_; }
    bool IsHeadless() const { return headless_; }

    void RunFrame() { RunFrame(kHeadlessFrameTime); }
    void RunFrame(float unscaledDelta);
    void RunFrames(int count);
    const FrameTiming& LastFrameTiming() const { return last_timing_; }

    // A handler that runs at a stage of every frame, after those added before it.
    StageHandle AddStage(FrameStage stage, std::function<void()> handler);
    void RemoveStage(StageHandle handle);

    // A new empty root object in the active scene (std::logic_error when there is none).
    SceneObject& CreateObject(std::string name);

    // A deep copy of the template's tree with every component and its authored fields;
    // references into the template point at the copies, others are kept. The copy is active
    // iff the template is, and if so its creation and enable hooks have run on return. The
    // root is named name + "(Clone)". Without a parent it becomes a root of the active scene at
    // the template's world pose; under a parent it keeps the template's local pose.
    SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // The same, then placed at a world position and rotation.
    SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                             SceneObject* parent = nullptr);

    // Moves the object's whole tree (from its root) into the persistent scene.
    void KeepAcrossLoads(SceneObject& object);

    // Scene-wide lookups over the running scenes (load order, then the persistent scene),
    // pre-order, active objects only, never anything destroyed. The component lookups read
    // per-type lists (type_lists.h), so they cost what they find.
    template <class T>
    T* FindFirst() const;
    template <class T>
    std::vector<T*> FindAll() const;
    SceneObject* FindObject(std::string_view name) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;

private:
    friend struct SceneAccess;
    friend class SceneManager;
    void RunStage(FrameStage stage);
    // The per-type lists' answer for this world, in lookup order; read it before the next call.
    const std::vector<Component*>& Found(scene_detail::TypeQuery& query) const;

    struct StageEntry {
        FrameStage stage;
        std::uint64_t id;
        std::function<void()> handler;
    };

    bool headless_;
    double headless_clock_ = 0.0;
    FrameTiming last_timing_;
    Time time_;
    Scheduler scheduler_{time_};
    mutable HookDispatcher hooks_;  // lookups renumber the hierarchy through it
    std::vector<StageEntry> stages_;
    std::uint64_t next_stage_id_ = 1;
    std::unique_ptr<SceneManager> scenes_;
    World* previous_current_ = nullptr;
};

template <class T>
T* World::FindFirst() const {
    const std::vector<Component*>& found = Found(scene_detail::QueryFor<T>());
    return found.empty() ? nullptr : scene_detail::As<T>(found.front());
}

template <class T>
std::vector<T*> World::FindAll() const {
    const std::vector<Component*>& found = Found(scene_detail::QueryFor<T>());
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* component : found) out.push_back(scene_detail::As<T>(component));
    return out;
}

} // namespace platform
