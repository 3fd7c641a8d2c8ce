/*
 * Each setter stores its value and flags the shape as changed, and MakeShape packs the current
 * values, still unscaled, into a physics::Shape.
 */
#include "platform/physics/components/colliders.h"

#include <utility>

namespace platform {

// Writing to size directly would not raise the flag, which is why changes at run time go through
// here.
void BoxCollider::SetSize(Vector3 value) {
    size = value;
    ShapeChanged();
}

physics::Shape BoxCollider::MakeShape() const { return physics::Shape::Box(size, center); }

void SphereCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

physics::Shape SphereCollider::MakeShape() const { return physics::Shape::Sphere(radius, center); }

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    ShapeChanged();
}

// Stored as given; the simulation clamps it to 0..2 when it builds the shape, so 5 acts as z.
void CapsuleCollider::SetDirection(int axis) {
    direction = axis;
    ShapeChanged();
}

physics::Shape CapsuleCollider::MakeShape() const {
    return physics::Shape::Capsule(radius, height, direction, center);
}

void MeshCollider::SetPoints(std::vector<Vector3> value) {
    points = std::move(value);
    ShapeChanged();
}

physics::Shape MeshCollider::MakeShape() const { return physics::Shape::ConvexMesh(points, center); }

} // namespace platform
