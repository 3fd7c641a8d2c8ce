#pragma once
// Where a widget sits in its view's space: its local position plus the local positions of its
// ancestors up to and including the view's transform (scales and rotations are not applied:
// views are laid out with neither).
#include "platform/math/vector3.h"
#include "platform/scene/transform.h"

namespace Corvane {

inline platform::Vector3 PositionInView(const platform::Transform& aItem, const platform::Transform& aView) {
    platform::Vector3 position = aItem.LocalPosition();
    for (const platform::Transform* t = aItem.Parent(); t; t = t->Parent()) {
        position = position + t->LocalPosition();
        if (t == &aView) break;
    }
    return position;
}

} // namespace Corvane
