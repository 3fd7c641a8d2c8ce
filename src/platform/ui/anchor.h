#pragma once
// Where one edge of a widget sits: a fraction of another object's extent on that axis plus a
// whole number of UI units. Targets are widgets or UI roots.
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"

namespace platform {

enum class AnchorEdge { Left, Bottom, Right, Top };

struct WidgetAnchor {
    Handle<SceneObject> target;  // none: the edge is free
    float relative = 0.0f;       // 0 = the target's min edge, 1 = its max edge
    int offset = 0;              // UI units

    bool IsSet() const { return static_cast<bool>(target); }
};

// Offsets are whole UI units; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
int AnchorOffset(float offset);

// The edge's coordinate for a target spanning [targetMin, targetMin + targetExtent].
inline float AnchorEdgeValue(const WidgetAnchor& anchor, float targetMin, float targetExtent) {
    return targetMin + anchor.relative * targetExtent + static_cast<float>(anchor.offset);
}

} // namespace platform
