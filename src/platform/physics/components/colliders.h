#pragma once
// The collider shapes. Sizes are in the object's frame before its scale; non-positive sizes
// are replaced by a small one with a warning by the simulation.
#include <vector>

#include "platform/physics/components/collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    Vector3 size = Vector3::one;  // full edge lengths
    void SetSize(Vector3 value);
    physics::Shape MakeShape() const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    void SetRadius(float value);
    physics::Shape MakeShape() const override;
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, caps included
    int direction = 1;    // 0 = x, 1 = y, 2 = z
    void SetRadius(float value);
    void SetHeight(float value);
    void SetDirection(int axis);
    physics::Shape MakeShape() const override;
};

// Always convex: the hull of its points.
class MeshCollider : public Collider {
public:
    std::vector<Vector3> points;
    void SetPoints(std::vector<Vector3> value);
    physics::Shape MakeShape() const override;
};

} // namespace platform
