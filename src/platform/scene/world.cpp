/*
 * Drives the frame in a fixed order and answers scene-wide lookups. RunFrame advances the clock,
 * then hands control in turn to the hook dispatcher, the scheduler, the stage handlers and the
 * scene manager, so each works on what the earlier ones left in the same frame. Lookups by name or
 * tag walk the scene trees through ForEachActive; component lookups go through Found, which has
 * the hooks refresh the order first. A file-level pointer names the current world, and a world
 * remembers the one it replaced so that it can put it back.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/flow/guarded_call.h"
#include "platform/scene/scene_access.h"
#include "platform/scene/transform.h"

namespace platform {

namespace {

World* current_world = nullptr;

// True means the visitor is satisfied and ends the walk at every level of the recursion. An
// inactive or gone object returns false before its children are looked at, so its whole subtree is
// skipped.
template <class Visit>
bool VisitActive(SceneObject& object, Visit& visit) {
    if (object.IsGone() || !object.ActiveInHierarchy()) return false;
    if (visit(object)) return true;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (VisitActive(object.Child(i), visit)) return true;
    return false;
}

// Calls visit(object) on active objects in lookup order until it returns true.
template <class Visit>
void ForEachActive(SceneManager& scenes, Visit visit) {
    for (Scene* scene : scenes.DispatchOrder())
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            if (VisitActive(scene->Root(i), visit)) return;
}

} // namespace

// The lambda given to hooks_ reads scenes_, which is declared later and not yet built at this
// point, so it must not be called until scenes_ exists.
World::World(bool headless)
    : headless_(headless),
      hooks_([this] { return scenes_->DispatchOrder(); }),
      scenes_(std::make_unique<SceneManager>(*this)),
      previous_current_(current_world) {
    if (headless_) time_.SetRealClock([this] { return headless_clock_; });
    current_world = this;
}

World::~World() {
    // Runs in the body, while the hooks, clocks and scenes are still alive and before the current
    // pointer changes, so a destroy hook can still use them.
    scenes_->UnloadAll();
    hooks_.FinishPendingDestroys();
    if (current_world == this) current_world = previous_current_;
}

const std::vector<Component*>& World::Found(scene_detail::TypeQuery& query) const {
    hooks_.RefreshOrder(scene_detail::Sorts(query));
    return scene_detail::Collect(query, *this);
}

World& World::Current() {
    if (!current_world) throw std::logic_error("there is no world");
    return *current_world;
}

World* World::CurrentOrNull() { return current_world; }

void World::RunFrame(float unscaledDelta) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    // Moves before BeginFrame, so a reading of the real clock during this frame already includes
    // the frame's own time.
    if (headless_) headless_clock_ += unscaledDelta;
    time_.BeginFrame(unscaledDelta);

    // Can be zero: a 1/60 s frame is shorter than a 0.02 s step, so some frames run no physics at
    // all.
    const int steps = time_.PhysicsStepsDue();
    for (int step = 0; step < steps; ++step) {
        time_.BeginPhysicsStep();
        hooks_.FlushFirstFrame();
        hooks_.RunPhysicsStep();
        RunStage(FrameStage::Physics);
        scheduler_.AfterPhysicsStep();
        time_.EndPhysicsStep();
    }

    RunStage(FrameStage::Input);
    // Needed again after the steps: objects made by physics or input handlers, or in a frame
    // without steps, still get their first-frame hooks before their first per-frame hook.
    hooks_.FlushFirstFrame();
    hooks_.RunFrame();
    scheduler_.RunFramePhase();
    RunStage(FrameStage::Tweens);
    RunStage(FrameStage::Animation);
    hooks_.RunLateFrame();
    scenes_->AdvanceOperations();
    // Comes after the scene operations and before Render, so objects destroyed by either game code
    // or an unload are gone when the frame is drawn.
    hooks_.FinishPendingDestroys();
    const Clock::time_point rendering = Clock::now();
    RunStage(FrameStage::Render);
    last_timing_ = {std::chrono::duration<double>(rendering - start).count(),
                    std::chrono::duration<double>(Clock::now() - rendering).count(), steps};
}

void World::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

// Ids start at 1 and are not reused, so a default handle with id 0 matches no entry in
// RemoveStage.
StageHandle World::AddStage(FrameStage stage, std::function<void()> handler) {
    const std::uint64_t id = next_stage_id_++;
    stages_.push_back({stage, id, std::move(handler)});
    return StageHandle{id};
}

void World::RemoveStage(StageHandle handle) {
    std::erase_if(stages_, [&](const StageEntry& entry) { return entry.id == handle.id; });
}

void World::RunStage(FrameStage stage) {
    // By id, so a handler may add or remove handlers.
    std::vector<std::uint64_t> ids;
    // The ids are gathered up front, so a handler added while the stage runs waits for the stage's
    // next run.
    for (const auto& entry : stages_)
        if (entry.stage == stage) ids.push_back(entry.id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(stages_.begin(), stages_.end(), [&](const StageEntry& e) { return e.id == id; });
        if (it == stages_.end()) continue;
        // Runs a copy, because a handler that removes itself or adds another would destroy or move
        // the stored function in the middle of its own call.
        const std::function<void()> handler = it->handler;
        GuardedCall(nullptr, handler);
    }
}

SceneObject& World::CreateObject(std::string name) {
    Scene* scene = scenes_->ActiveScene();
    if (!scene) throw std::logic_error("no active scene to create " + name + " in");
    return scene->CreateObject(std::move(name));
}

void World::KeepAcrossLoads(SceneObject& object) {
    SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    Scene& persistent = scenes_->Persistent();
    if (root->GetScene() == &persistent) return;
    // Thrown before the tree is detached, so a refused template stays as it was.
    if (!root->GetScene()) throw std::invalid_argument(root->LogName() + " is a template, not in a scene");
    SceneAccess::AttachRoot(persistent, SceneAccess::Detach(*root));
    SceneAccess::SyncHooks(*root);
}

SceneObject* World::FindObject(std::string_view name) const {
    SceneObject* found = nullptr;
    ForEachActive(*scenes_, [&](SceneObject& object) {
        if (object.Name() != name) return false;
        found = &object;
        return true;
    });
    return found;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    SceneObject* found = nullptr;
    ForEachActive(*scenes_, [&](SceneObject& object) {
        if (!object.CompareTag(tag)) return false;
        found = &object;
        return true;
    });
    return found;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> found;
    // Returning false on a match too keeps the walk going through all the scenes.
    ForEachActive(*scenes_, [&](SceneObject& object) {
        if (object.CompareTag(tag)) found.push_back(&object);
        return false;
    });
    return found;
}

} // namespace platform
