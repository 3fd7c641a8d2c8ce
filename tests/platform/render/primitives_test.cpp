/*
 * Checks the geometry of the built-in primitives as plain mesh data, with no renderer or device
 * involved. A table pairs each shape with the size it should have, and two loops over that table
 * build a fresh mesh per case and test its bounds, indices, normals and winding. The quad and the
 * plane, which show one side, are then checked for the direction that side faces.
 */
#include <gtest/gtest.h>

#include "platform/render/mesh_data.h"

namespace platform {
namespace {

struct ShapeCase {
    PrimitiveShape shape;
    const char* name;
    Vector3 size;
};

const ShapeCase kShapes[] = {
    {PrimitiveShape::Cube, "cube", {1, 1, 1}},         {PrimitiveShape::Sphere, "sphere", {1, 1, 1}},
    {PrimitiveShape::Capsule, "capsule", {1, 2, 1}},   {PrimitiveShape::Cylinder, "cylinder", {1, 2, 1}},
    {PrimitiveShape::Plane, "plane", {10, 0, 10}},     {PrimitiveShape::Quad, "quad", {1, 1, 0}},
};

TEST(Primitives, SizesAreCentredOnTheOrigin) {
    for (const ShapeCase& c : kShapes) {
        const MeshData mesh = MakePrimitive(c.shape);
        EXPECT_TRUE(Approximately(mesh.bounds.center, Vector3::zero, 1e-4f)) << c.name;
        EXPECT_TRUE(Approximately(mesh.bounds.Size(), c.size, 1e-4f)) << c.name << " " << mesh.bounds.Size();
    }
}

TEST(Primitives, IndicesValidNormalsUnitTrianglesWoundOutward) {
    for (const ShapeCase& c : kShapes) {
        const MeshData mesh = MakePrimitive(c.shape);
        ASSERT_FALSE(mesh.indices.empty()) << c.name;
        ASSERT_EQ(mesh.indices.size() % 3, 0u) << c.name;
        for (const MeshVertex& v : mesh.vertices) EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f) << c.name;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            // These stop the test instead of carrying on, because an index past the end would make
            // the vertex reads below undefined.
            ASSERT_LT(mesh.indices[i], mesh.vertices.size());
            ASSERT_LT(mesh.indices[i + 1], mesh.vertices.size());
            ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
            const MeshVertex& a = mesh.vertices[mesh.indices[i]];
            const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
            const MeshVertex& d = mesh.vertices[mesh.indices[i + 2]];
            // The face normal comes from the corner order alone. It is compared with the sum of
            // the corner normals, which gives one outward direction even where those normals
            // differ.
            const Vector3 face = Cross(b.position - a.position, d.position - a.position);
            if (face.SqrMagnitude() < 1e-12f) continue;  // the pole rows of the lathe
            // Counter-clockwise seen from outside: in our left-handed space the cross product
            // then points inwards.
            EXPECT_LT(Dot(face, a.normal + b.normal + d.normal), 0.0f) << c.name << " triangle " << i / 3;
        }
    }
}

TEST(Primitives, QuadAndPlaneFaceTheirDocumentedWay) {
    for (const MeshVertex& v : MakePrimitive(PrimitiveShape::Quad).vertices) EXPECT_EQ(v.normal, Vector3::back);
    for (const MeshVertex& v : MakePrimitive(PrimitiveShape::Plane).vertices) EXPECT_EQ(v.normal, Vector3::up);
}

} // namespace
} // namespace platform
