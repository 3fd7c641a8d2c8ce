#pragma once
// What a collider is made of: its shape, where it sits, and how it rubs and bounces.
#include <string>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/physics/ids.h"

namespace platform::physics {

struct Pose {
    Vector3 position;
    Quaternion rotation;
};

enum class ShapeKind { Box, Sphere, Capsule, ConvexMesh };

struct Shape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center;             // offset inside the collider's own frame
    Vector3 size = Vector3::one;  // box: full edge lengths
    float radius = 0.5f;        // sphere, capsule
    float height = 2.0f;        // capsule: end to end, caps included
    int direction = 1;          // capsule axis: 0 = x, 1 = y, 2 = z
    std::vector<Vector3> points;  // convex mesh: the hull of these points

    static Shape Box(Vector3 size, Vector3 center = {});
    static Shape Sphere(float radius, Vector3 center = {});
    static Shape Capsule(float radius, float height, int direction = 1, Vector3 center = {});
    static Shape ConvexMesh(std::vector<Vector3> points, Vector3 center = {});
};

// How two materials' values become the pair's value. When the two sides differ, the one later
// in this list wins.
enum class Combine { Average, Minimum, Multiply, Maximum };

struct Material {
    float friction = 0.6f;
    float bounciness = 0.0f;
    Combine frictionCombine = Combine::Average;
    Combine bounceCombine = Combine::Average;
};

// The value two materials give a touching pair.
float CombineValues(float a, Combine modeA, float b, Combine modeB);

struct ColliderDesc {
    std::string name;  // for warnings
    Shape shape;
    // Relative to the body when attached to one, else in the world.
    Pose pose;
    // Scale of the owning object, applied to the shape (negative parts are mirrored away).
    Vector3 scale = Vector3::one;
    bool trigger = false;
    bool enabled = true;
    Material material;
    int layer = 0;  // used by colliders that stand alone (static ones, triggers); see world.h
    UserHandle user = 0;
};

} // namespace platform::physics
