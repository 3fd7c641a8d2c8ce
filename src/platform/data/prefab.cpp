/*
 * Takes sole ownership of the tree and shares its id table.
 */
#include "platform/data/prefab.h"

namespace platform {

Prefab::Prefab(std::unique_ptr<SceneObject> root, std::shared_ptr<const ObjectIds> ids)
    : root_(std::move(root)), ids_(std::move(ids)) {}

Prefab::~Prefab() = default;

} // namespace platform
