/*
 * Holds a scene's root objects and brings new ones in: CreateObject goes through AddRoot, which
 * attaches the tree first and then syncs its hooks.
 */
#include "platform/scene/scene.h"

#include <stdexcept>

#include "platform/scene/scene_access.h"

namespace platform {

Scene::Scene(World& world, std::string name, int buildIndex, bool persistent)
    : world_(&world), name_(std::move(name)), build_index_(buildIndex), persistent_(persistent) {}

// Defined here because freeing the roots needs the complete SceneObject type, which the header
// only declares.
Scene::~Scene() = default;

SceneObject& Scene::Root(std::size_t index) const {
    if (index >= roots_.size())
        throw std::out_of_range("scene " + name_ + ": no root " + std::to_string(index) + " of " +
                                std::to_string(roots_.size()));
    return *roots_[index];
}

SceneObject& Scene::CreateObject(std::string name) { return AddRoot(SceneObject::CreateDetached(std::move(name))); }

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
    if (!root || root->Parent() || root->GetScene())
        throw std::invalid_argument("scene " + name_ + ": AddRoot takes a detached root object");
    // Taken before the move, which leaves root null; the object itself stays at the same address.
    SceneObject& added = *root;
    SceneAccess::AttachRoot(*this, std::move(root));
    SceneAccess::SyncHooks(added);
    return added;
}

} // namespace platform
