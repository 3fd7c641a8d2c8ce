/*
 * Builds shape descriptions and blends the material values of a touching pair. Each factory starts
 * from Shape's defaults and fills in its own kind's fields, so unrelated fields keep their
 * defaults.
 */
#include "platform/physics/shapes.h"

#include <algorithm>
#include <utility>

namespace platform::physics {

Shape Shape::Box(Vector3 size, Vector3 center) {
    Shape s;
    s.kind = ShapeKind::Box;
    s.size = size;
    s.center = center;
    return s;
}

Shape Shape::Sphere(float radius, Vector3 center) {
    Shape s;
    s.kind = ShapeKind::Sphere;
    s.radius = radius;
    s.center = center;
    return s;
}

Shape Shape::Capsule(float radius, float height, int direction, Vector3 center) {
    Shape s;
    s.kind = ShapeKind::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = direction;
    s.center = center;
    return s;
}

Shape Shape::ConvexMesh(std::vector<Vector3> points, Vector3 center) {
    Shape s;
    s.kind = ShapeKind::ConvexMesh;
    s.points = std::move(points);
    s.center = center;
    return s;
}

float CombineValues(float a, Combine modeA, float b, Combine modeB) {
    // The enum's declaration order is the precedence, so reordering it changes results. Friction
    // 0.6 with Average against 0.2 with Minimum uses Minimum and gives 0.2.
    switch (std::max(modeA, modeB)) {
        case Combine::Average: return (a + b) * 0.5f;
        case Combine::Minimum: return std::min(a, b);
        case Combine::Multiply: return a * b;
        case Combine::Maximum: return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

} // namespace platform::physics
