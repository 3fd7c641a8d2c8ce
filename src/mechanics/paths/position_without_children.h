#pragma once
// Moves its object without dragging its children along: they keep their world poses.
#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class PositionWithoutChildren : public platform::Component {
public:
    void SetMyPositionOnly(platform::Vector3 aNewPosition);

private:
    // Kept after each move: later calls re-attach the earlier children too.
    std::vector<platform::Handle<platform::Transform>> _children;
};

} // namespace Corvane
