#pragma once
// A scene: an ordered list of root objects. While it is running (loaded and woken) its objects
// get hooks; a scene being built by a loader holds objects that do nothing yet.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SceneObject;
class World;

class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return build_index_; }  // -1 for scenes made at run time
    bool IsRunning() const { return running_; }
    bool IsPersistent() const { return persistent_; }
    World& GetWorld() const { return *world_; }

    std::size_t RootCount() const { return roots_.size(); }
    SceneObject& Root(std::size_t index) const;  // std::out_of_range past the end
    // A new root, last in the scene; in a running scene it is live at once.
    SceneObject& CreateObject(std::string name);
    // Takes a detached object tree as the last root (builders assemble trees this way).
    SceneObject& AddRoot(std::unique_ptr<SceneObject> root);

private:
    friend struct SceneAccess;
    Scene(World& world, std::string name, int buildIndex, bool persistent);

    World* world_;
    std::string name_;
    int build_index_;
    bool persistent_;
    bool running_ = false;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

} // namespace platform
