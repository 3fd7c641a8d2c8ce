#pragma once
// Triangle meshes on the CPU side, and the primitive shapes the game's art is made of.
#include <cstdint>
#include <vector>

#include "platform/math/bounds.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"

namespace platform {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
    Bounds bounds;                       // of the vertex positions

    void RecomputeBounds();
};

// Sizes: cube 1 on a side; sphere 1 across; cylinder and capsule 2 tall (along Y) and 1
// across; plane 10 x 10 on XZ facing +Y; quad 1 x 1 on XY facing -Z, towards a camera that
// looks along +Z. All centred on the origin.
enum class PrimitiveShape { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// Coarse meshes have fewer facets around curved shapes, for things small on screen: software
// GL and phones pay per triangle. Cube, plane and quad are the same in both.
enum class PrimitiveDetail { Fine, Coarse };

MeshData MakePrimitive(PrimitiveShape shape, PrimitiveDetail detail = PrimitiveDetail::Fine);

} // namespace platform
