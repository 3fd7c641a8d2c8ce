#pragma once
// Splitting a convex solid into Voronoi cells around sites drawn towards a hit point. Pure
// geometry, no scene: the shatter component turns the cells into objects.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/vector3.h"
#include "platform/render/mesh_data.h"

namespace platform::shatter {

struct Cell {
    Vector3 centroid;             // in the solid's frame
    std::vector<Vector3> points;  // hull vertices, relative to the centroid
    MeshData mesh;                // flat-shaded faces, relative to the centroid
    float volume = 0.0f;
};

struct CellRequest {
    int count = 16;        // sites; a cell that comes out empty is dropped
    float hitBias = 0.7f;  // 0: sites spread evenly; 1: all pulled towards the hit
    std::uint32_t seed = 1;
};

// The convex hull of `solid` split around `hit` (clamped into the hull's bounds first). Sites
// lie on the mid-plane of the thinnest extent, so every crack runs through a pane's whole
// thickness. Empty for fewer than four points or a flat hull.
std::vector<Cell> SplitConvex(std::span<const Vector3> solid, Vector3 hit, const CellRequest& request);

// The hull of the points as flat-shaded triangles, counter-clockwise from outside; the volume
// through `volume` when given.
MeshData HullMesh(std::span<const Vector3> points, float* volume = nullptr);

} // namespace platform::shatter
