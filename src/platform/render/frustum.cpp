/*
 * Turns a view-projection matrix into six inward-facing planes and tests points and boxes against
 * them by signed distance. TransformBounds produces world-space boxes for Intersects, since box
 * and planes must share one space. Both tests stop at the first plane that rejects.
 */
#include "platform/render/frustum.h"

#include <cmath>

namespace platform {

namespace {

Vector4 NormalizedPlane(Vector4 p) {
    const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // Dividing all four parts keeps the sign and makes Distance a true length: (0, 0, 2, 6)
    // becomes (0, 0, 1, 3). A zero normal is returned unchanged, which avoids dividing by zero.
    return length > 0.0f ? Vector4{p.x / length, p.y / length, p.z / length, p.w / length} : p;
}

Vector4 Add(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
Vector4 Sub(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }

float Distance(Vector4 plane, Vector3 p) { return plane.x * p.x + plane.y * p.y + plane.z * p.z + plane.w; }

} // namespace

Frustum Frustum::FromViewProjection(const Matrix4x4& m) {
    // A point is inside when -w <= row_i . p <= w, i.e. (row3 +- row_i) . p >= 0.
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    Frustum f;
    f.planes = {NormalizedPlane(Add(r3, r0)), NormalizedPlane(Sub(r3, r0)), NormalizedPlane(Add(r3, r1)),
                NormalizedPlane(Sub(r3, r1)), NormalizedPlane(Add(r3, r2)), NormalizedPlane(Sub(r3, r2))};
    return f;
}

bool Frustum::Contains(Vector3 point) const {
    for (const Vector4& plane : planes) {
        if (Distance(plane, point) < 0.0f) return false;
    }
    return true;
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Vector4& plane : planes) {
        // The box corner furthest along the plane normal.
        const Vector3 far{plane.x >= 0.0f ? box.center.x + box.extents.x : box.center.x - box.extents.x,
                          plane.y >= 0.0f ? box.center.y + box.extents.y : box.center.y - box.extents.y,
                          plane.z >= 0.0f ? box.center.z + box.extents.z : box.center.z - box.extents.z};
        // For plane (1, 0, 0, 1) and a box centred at x = -3, extent 1 puts this corner at -2 and
        // the distance at -1, so the box is out; extent 2 gives 0 and keeps it.
        if (Distance(plane, far) < 0.0f) return false;
    }
    return true;
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& m) {
    const Vector3 center = m.MultiplyPoint3x4(local.center);
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        // Absolute values add up the reach of the local axes without transforming eight corners: a
        // quarter turn about z takes extents (2, 1, 0) to (1, 2, 0).
        extents[row] = std::fabs(m(row, 0)) * local.extents.x + std::fabs(m(row, 1)) * local.extents.y +
                       std::fabs(m(row, 2)) * local.extents.z;
    }
    return {center, extents};
}

} // namespace platform
