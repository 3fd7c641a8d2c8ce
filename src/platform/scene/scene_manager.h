#pragma once
// The scenes of a world: loaded scenes in load order, the active one (new root objects go
// there) and the persistent scene that holds objects kept across loads and is never unloaded.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene.h"
#include "platform/scene/scene_catalog.h"
#include "platform/scene/scene_operation.h"

namespace platform {

class World;

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    SceneCatalog& Catalog() { return catalog_; }

    // Loaded scenes in load order; the persistent scene is not among them.
    std::size_t SceneCount() const { return scenes_.size(); }
    Scene& SceneAt(std::size_t index) const;  // std::out_of_range past the end
    Scene* FindScene(std::string_view name) const;
    bool IsLoaded(int buildIndex) const;

    Scene* ActiveScene() const { return active_; }
    // False (and no change) when no loaded scene has that name.
    bool SetActiveScene(std::string_view name);
    void SetActiveScene(Scene& scene);

    // A new empty running scene, last in load order; active if none was.
    Scene& CreateScene(std::string name);
    // Made on first use.
    Scene& Persistent();

    // Builds and wakes a catalog scene within this call. Throws DataError (or the builder's
    // exception, or std::invalid_argument for an unknown scene); nothing of it stays then.
    Scene& LoadNow(std::string_view name, LoadMode mode = LoadMode::Additive);
    Scene& LoadNow(int buildIndex, LoadMode mode = LoadMode::Additive);

    // An unknown scene gives an operation that is done and failed (with an error logged).
    std::shared_ptr<SceneOperation> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Additive);
    std::shared_ptr<SceneOperation> LoadAsync(int buildIndex, LoadMode mode = LoadMode::Additive);
    std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);

    // Destroys the scene's objects now (disable, then destroy hooks) and drops the scene.
    void UnloadNow(Scene& scene);

    // Frame loop: moves every pending operation on by one step.
    void AdvanceOperations();
    // Running scenes in hook order: load order, then the persistent scene.
    std::vector<Scene*> DispatchOrder() const;
    // Unloads everything, persistent scene included (the world is going away).
    void UnloadAll();

private:
    std::unique_ptr<Scene> Build(const SceneEntry& entry);
    Scene& Activate(std::unique_ptr<Scene> scene, LoadMode mode);
    void DestroyObjectsOf(Scene& scene);
    void Remove(Scene& scene);
    void Advance(SceneOperation& operation);
    std::shared_ptr<SceneOperation> Failed(SceneOperation::Kind kind, std::string name, std::string error);

    World& world_;
    SceneCatalog catalog_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    std::vector<std::shared_ptr<SceneOperation>> operations_;
};

} // namespace platform
