/*
 * Detaches the children, moves the object and attaches them again, keeping world poses on both
 * re-parentings.
 */
#include "mechanics/paths/position_without_children.h"

#include "platform/scene/scene_object.h"

namespace Corvane {

void PositionWithoutChildren::SetMyPositionOnly(platform::Vector3 aNewPosition) {
    platform::Transform& own = GetTransform();
    // Detaching shortens the child list, so the loop takes child 0 until none is left.
    while (Object().ChildCount() > 0) {
        platform::Transform& child = Object().Child(0).GetTransform();
        _children.emplace_back(&child);
        child.SetParent(nullptr, true);
    }
    own.SetPosition(aNewPosition);
    for (const auto& handle : _children)
        if (platform::Transform* child = handle.Get()) child->SetParent(&own, true);
}

} // namespace Corvane
