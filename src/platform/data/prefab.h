#pragma once
// A prefab: an object tree loaded from a data file, kept outside every scene as a template.
// Place copies with World::Instantiate(prefab.Root()); data files place them as prefab
// instances. The tree must not be changed once loaded: instances and references rely on it.
#include <memory>

#include "platform/data/object_ids.h"
#include "platform/scene/asset.h"
#include "platform/scene/scene_object.h"

namespace platform {

class Prefab final : public Asset {
public:
    Prefab(std::unique_ptr<SceneObject> root, std::shared_ptr<const ObjectIds> ids);
    ~Prefab() override;

    const SceneObject& Root() const { return *root_; }
    // The ids its file gives the objects of the tree.
    const ObjectIds& Ids() const { return *ids_; }

private:
    std::unique_ptr<SceneObject> root_;
    std::shared_ptr<const ObjectIds> ids_;
};

} // namespace platform
