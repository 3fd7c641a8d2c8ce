#pragma once
// The six planes of what a camera sees, for culling and for the visibility callbacks.
#include <array>

#include "platform/math/bounds.h"
#include "platform/math/matrix4x4.h"
#include "platform/math/vector4.h"

namespace platform {

struct Frustum {
    // Each plane as (normal, d) with the inside where dot(normal, p) + d >= 0.
    std::array<Vector4, 6> planes{};

    // From a projection * view matrix in GL clip convention (-w <= x, y, z <= w).
    static Frustum FromViewProjection(const Matrix4x4& viewProjection);

    bool Contains(Vector3 point) const;
    // Conservative: a box near a corner outside two planes may still count as inside, which
    // only costs a draw, never a missing object.
    bool Intersects(const Bounds& box) const;
};

// The world-space box around a local-space box moved by an affine matrix.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& localToWorld);

} // namespace platform
