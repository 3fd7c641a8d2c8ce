/*
 * Loads, activates and unloads the scenes of a world, either within one call or step by step over
 * frames. Both kinds of load meet in Build, which fills a scene nobody else can see yet, and
 * Activate, which lists it, marks it running and wakes its objects. Unloading runs
 * DestroyObjectsOf and then Remove. Asynchronous requests wait in operations_ until
 * AdvanceOperations moves them on. scenes_ owns the loaded scenes while active_ only points into
 * it, so a scene must leave through Remove, which also repoints active_.
 */
#include "platform/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log/console.h"
#include "platform/scene/hook_dispatcher.h"
#include "platform/scene/scene_access.h"
#include "platform/scene/world.h"

namespace platform {

namespace {

// Collects ids instead of pointers because hooks run while callers walk the list, and those hooks
// may add or destroy roots. Callers look each id up again and skip the ones that no longer
// resolve.
std::vector<EntityId> RootIds(Scene& scene) {
    std::vector<EntityId> ids;
    for (auto& root : SceneAccess::Roots(scene)) ids.push_back(root->Id());
    return ids;
}

} // namespace

SceneManager::SceneManager(World& world) : world_(world) {}

SceneManager::~SceneManager() = default;

Scene& SceneManager::SceneAt(std::size_t index) const {
    if (index >= scenes_.size())
        throw std::out_of_range("no loaded scene " + std::to_string(index) + " of " + std::to_string(scenes_.size()));
    return *scenes_[index];
}

// Names need not be unique among loaded scenes, since Activate does not compare them. With two of
// the same name, the one loaded first is returned.
Scene* SceneManager::FindScene(std::string_view name) const {
    for (const auto& scene : scenes_)
        if (scene->Name() == name) return scene.get();
    return nullptr;
}

bool SceneManager::IsLoaded(int buildIndex) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s->BuildIndex() == buildIndex; });
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = FindScene(name);
    if (!scene) return false;
    active_ = scene;
    return true;
}

// Compares addresses, not names. The persistent scene is held outside scenes_, so it is refused
// here as well.
void SceneManager::SetActiveScene(Scene& scene) {
    if (std::none_of(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; }))
        throw std::invalid_argument("scene " + scene.Name() + " is not a loaded scene");
    active_ = &scene;
}

Scene& SceneManager::CreateScene(std::string name) {
    return Activate(SceneAccess::Create(world_, std::move(name), -1, false), LoadMode::Additive);
}

// Does not go through Activate, so this scene is never listed in scenes_ or made active by its
// creation. It is marked running at once, while still empty.
Scene& SceneManager::Persistent() {
    if (!persistent_) {
        persistent_ = SceneAccess::Create(world_, "Persistent", -1, true);
        SceneAccess::SetRunning(*persistent_, true);
    }
    return *persistent_;
}

// Until this returns, the new scene is owned only by the local pointer. If the builder throws,
// unwinding destroys it and the manager's lists are unchanged. An entry without a builder gives an
// empty scene.
std::unique_ptr<Scene> SceneManager::Build(const SceneEntry& entry) {
    auto scene = SceneAccess::Create(world_, entry.name, entry.build_index, false);
    if (entry.build) entry.build(*scene);
    return scene;
}

Scene& SceneManager::Activate(std::unique_ptr<Scene> scene, LoadMode mode) {
    if (mode == LoadMode::Single) {
        // UnloadNow erases from scenes_, so the loop runs over a separate list of pointers rather
        // than over scenes_ itself.
        std::vector<Scene*> others;
        for (auto& loaded : scenes_) others.push_back(loaded.get());
        for (Scene* other : others) UnloadNow(*other);
    }
    // The reference is taken before the move because the unique_ptr is null after it.
    Scene& added = *scene;
    scenes_.push_back(std::move(scene));
    // The scene is listed, active where due and running before its first creation hook, so a hook
    // that asks for the active scene or searches by name already finds it.
    if (!active_ || mode == LoadMode::Single) active_ = &added;
    SceneAccess::SetRunning(added, true);
    world_.hooks_.StructureChanged();
    // Every object's creation hook runs here; first-frame hooks wait for the next phase.
    for (EntityId id : RootIds(added))
        if (auto* root = static_cast<SceneObject*>(FindEntity(id))) SceneAccess::SyncHooks(*root);
    return added;
}

Scene& SceneManager::LoadNow(std::string_view name, LoadMode mode) {
    const SceneEntry* entry = catalog_.Find(name);
    if (!entry) throw std::invalid_argument("no scene named \"" + std::string(name) + "\"");
    // Build finishes before Activate starts. A builder that throws in Single mode therefore leaves
    // the previously loaded scenes in place.
    return Activate(Build(*entry), mode);
}

Scene& SceneManager::LoadNow(int buildIndex, LoadMode mode) {
    const SceneEntry* entry = catalog_.Find(buildIndex);
    if (!entry) throw std::invalid_argument("no scene with build index " + std::to_string(buildIndex));
    return Activate(Build(*entry), mode);
}

// The returned operation is already done and never enters operations_, so nothing advances it
// later. Its progress stays at 0, and the error text is what makes its Failed() true.
std::shared_ptr<SceneOperation> SceneManager::Failed(SceneOperation::Kind kind, std::string name, std::string error) {
    auto operation = std::make_shared<SceneOperation>();
    operation->kind_ = kind;
    operation->scene_name_ = std::move(name);
    operation->error_ = std::move(error);
    operation->done_ = true;
    operation->stage_ = SceneOperation::Stage::Done;
    console::Error(operation->error_);
    return operation;
}

// The lookup here only serves to report an unknown name early. The operation keeps the name and
// not the entry pointer, which a later Add to the catalog could invalidate.
std::shared_ptr<SceneOperation> SceneManager::LoadAsync(std::string_view name, LoadMode mode) {
    if (!catalog_.Find(name))
        return Failed(SceneOperation::Kind::Load, std::string(name), "no scene named \"" + std::string(name) + "\"");
    auto operation = std::make_shared<SceneOperation>();
    operation->kind_ = SceneOperation::Kind::Load;
    operation->scene_name_ = std::string(name);
    operation->mode_ = mode;
    operations_.push_back(operation);
    return operation;
}

std::shared_ptr<SceneOperation> SceneManager::LoadAsync(int buildIndex, LoadMode mode) {
    const SceneEntry* entry = catalog_.Find(buildIndex);
    if (!entry)
        return Failed(SceneOperation::Kind::Load, "#" + std::to_string(buildIndex),
                      "no scene with build index " + std::to_string(buildIndex));
    return LoadAsync(entry->name, mode);
}

// Requests are not merged. If one loaded scene is asked to unload twice, both operations are
// queued; the first removes it and the second then fails in Advance.
std::shared_ptr<SceneOperation> SceneManager::UnloadAsync(std::string_view name) {
    if (!FindScene(name))
        return Failed(SceneOperation::Kind::Unload, std::string(name),
                      "cannot unload scene \"" + std::string(name) + "\": it is not loaded");
    auto operation = std::make_shared<SceneOperation>();
    operation->kind_ = SceneOperation::Kind::Unload;
    operation->scene_name_ = std::string(name);
    operations_.push_back(operation);
    return operation;
}

void SceneManager::Advance(SceneOperation& operation) {
    // Progress is left where it was: 0 if the build failed, 0.9 if the scene to unload had
    // vanished by the second step.
    auto fail = [&](std::string error) {
        operation.error_ = std::move(error);
        operation.done_ = true;
        operation.stage_ = SceneOperation::Stage::Done;
        operation.prepared_.reset();
        console::Error(operation.error_);
    };
    using Stage = SceneOperation::Stage;
    using Kind = SceneOperation::Kind;
    // The first step for a load builds the scene, while for an unload it does nothing but change
    // the stage. The return at its end keeps activation out of the same call, so an operation
    // needs at least two advances.
    if (operation.stage_ == Stage::Started) {
        if (operation.kind_ == Kind::Load) {
            const SceneEntry* entry = catalog_.Find(operation.scene_name_);
            if (!entry) return fail("no scene named \"" + operation.scene_name_ + "\"");
            try {
                operation.prepared_ = Build(*entry);
            } catch (const std::exception& error) {
                return fail("scene " + operation.scene_name_ + ": " + error.what());
            }
        }
        operation.progress_ = 0.9f;
        operation.stage_ = Stage::Prepared;
        return;
    }
    if (operation.stage_ != Stage::Prepared || !operation.allow_activation_) return;
    if (operation.kind_ == Kind::Load) {
        Activate(std::move(operation.prepared_), operation.mode_);
    } else {
        // Looked up again because the scene may have been unloaded since the request was made.
        Scene* scene = FindScene(operation.scene_name_);
        if (!scene) return fail("cannot unload scene \"" + operation.scene_name_ + "\": it is not loaded");
        UnloadNow(*scene);
    }
    operation.progress_ = 1.0f;
    operation.done_ = true;
    operation.stage_ = Stage::Done;
}

void SceneManager::AdvanceOperations() {
    // Operations started from hooks that run in here wait for the next frame.
    const std::vector<std::shared_ptr<SceneOperation>> pending = operations_;
    for (const auto& operation : pending) Advance(*operation);
    std::erase_if(operations_, [](const auto& operation) { return operation->IsDone(); });
}

void SceneManager::DestroyObjectsOf(Scene& scene) {
    // Destroy hooks may create objects in this very scene; those go too, without hooks after
    // a few rounds so a hook that always makes another cannot hold the unload forever.
    for (int round = 0; round < 4 && scene.RootCount() > 0; ++round) {
        const std::vector<EntityId> roots = RootIds(scene);
        // Every root is flagged before the first one is finished, so destroy hooks of one root
        // already see the others as gone.
        for (EntityId id : roots)
            if (auto* root = static_cast<SceneObject*>(FindEntity(id))) SceneAccess::FlagGone(*root);
        for (EntityId id : roots) SceneAccess::FinishDestroy(id);
    }
    // With a hook that makes one new root each time, rounds one to four each destroy one with
    // hooks, and the root made in round four is dropped here.
    SceneAccess::Roots(scene).clear();
}

void SceneManager::Remove(Scene& scene) {
    world_.hooks_.StructureChanged();
    if (persistent_.get() == &scene) {
        persistent_.reset();
        return;
    }
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) return;
    // Ownership moves to a local, so the scene is off the list before it is destroyed at the end
    // of this function. Its address is still valid for the comparison with active_, which falls
    // back to the oldest loaded scene or to null.
    std::unique_ptr<Scene> removed = std::move(*it);
    scenes_.erase(it);
    if (active_ == removed.get()) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

void SceneManager::UnloadNow(Scene& scene) {
    if (scene.IsPersistent()) throw std::invalid_argument("the persistent scene is never unloaded");
    DestroyObjectsOf(scene);
    Remove(scene);
}

void SceneManager::UnloadAll() {
    // Dropped first so that requests still waiting are not carried out later. The loop below asks
    // for the front scene anew each time, since destroy hooks may change the list.
    operations_.clear();
    while (!scenes_.empty()) UnloadNow(*scenes_.front());
    if (persistent_) {
        // Calls the two halves of UnloadNow directly, because UnloadNow throws for the persistent
        // scene. It goes last, so its objects outlive those of the ordinary scenes.
        DestroyObjectsOf(*persistent_);
        Remove(*persistent_);
    }
}

std::vector<Scene*> SceneManager::DispatchOrder() const {
    std::vector<Scene*> order;
    order.reserve(scenes_.size() + 1);
    for (const auto& scene : scenes_)
        if (scene->IsRunning()) order.push_back(scene.get());
    // Needs no check for running, as Persistent() sets that when it makes the scene.
    if (persistent_) order.push_back(persistent_.get());
    return order;
}

} // namespace platform
