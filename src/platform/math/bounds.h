#pragma once
// Axis-aligned boxes in world space, kept as centre and half-size.
#include <iosfwd>
#include "platform/math/vector3.h"

namespace platform {

struct Bounds {
    Vector3 center;
    Vector3 extents;  // half the size on each axis

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 extents_) : center(center_), extents(extents_) {}

    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }

    // Faces included.
    constexpr bool Contains(Vector3 p) const {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }

    // True when the boxes touch or overlap.
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 lo = Min(), hi = Max(), olo = o.Min(), ohi = o.Max();
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }

    // Grows the box just enough to hold the point or the other box.
    void Encapsulate(Vector3 point) { *this = FromMinMax(platform::Min(Min(), point), platform::Max(Max(), point)); }
    void Encapsulate(const Bounds& o) { *this = FromMinMax(platform::Min(Min(), o.Min()), platform::Max(Max(), o.Max())); }

    // Grows every side by amount / 2 (the size grows by amount).
    void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }

    // The point of the box nearest to p (p itself when inside).
    Vector3 ClosestPoint(Vector3 p) const { return platform::Min(platform::Max(p, Min()), Max()); }

    constexpr bool operator==(const Bounds&) const = default;
};

// For logs and test failure messages.
std::ostream& operator<<(std::ostream& out, const Bounds& b);

} // namespace platform
