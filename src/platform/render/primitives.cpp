#include "platform/render/mesh_data.h"

#include <cmath>
#include <utility>

#include "platform/math/scalar.h"

namespace platform {

void MeshData::RecomputeBounds() {
    if (vertices.empty()) {
        bounds = {};
        return;
    }
    Vector3 lo = vertices.front().position, hi = lo;
    for (const MeshVertex& v : vertices) {
        lo = Min(lo, v.position);
        hi = Max(hi, v.position);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

namespace {

// Enough facets to read as round on a phone while keeping the flat-shaded look.
struct Facets {
    int around;  // segments around Y
    int rings;   // pole to pole, even
};

Facets FacetsFor(PrimitiveDetail detail) { return detail == PrimitiveDetail::Fine ? Facets{20, 12} : Facets{10, 6}; }

class Builder {
public:
    std::uint32_t Vertex(Vector3 position, Vector3 normal, Vector2 uv) {
        mesh_.vertices.push_back({position, normal, uv});
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Wind every triangle the same way relative to its outward normal, so the generators
        // below need not care and back faces can be culled. In our left-handed space
        // Cross(b - a, c - a) points away from the viewer for a counter-clockwise triangle.
        const Vector3 pa = mesh_.vertices[a].position, pb = mesh_.vertices[b].position,
                      pc = mesh_.vertices[c].position;
        const Vector3 outward = mesh_.vertices[a].normal + mesh_.vertices[b].normal + mesh_.vertices[c].normal;
        if (Dot(Cross(pb - pa, pc - pa), outward) > 0.0f) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    MeshData Finish() {
        mesh_.RecomputeBounds();
        return std::move(mesh_);
    }

private:
    MeshData mesh_;
};

// A rectangle through centre with half-axes u and v, facing normal.
void AddFace(Builder& b, Vector3 center, Vector3 u, Vector3 v, Vector3 normal) {
    const std::uint32_t i0 = b.Vertex(center - u - v, normal, {0, 0});
    const std::uint32_t i1 = b.Vertex(center + u - v, normal, {1, 0});
    const std::uint32_t i2 = b.Vertex(center + u + v, normal, {1, 1});
    const std::uint32_t i3 = b.Vertex(center - u + v, normal, {0, 1});
    b.Quad(i0, i1, i2, i3);
}

MeshData Cube() {
    Builder b;
    const float h = 0.5f;
    AddFace(b, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, Vector3::back);
    AddFace(b, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, Vector3::forward);
    AddFace(b, {h, 0, 0}, {0, 0, h}, {0, h, 0}, Vector3::right);
    AddFace(b, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, Vector3::left);
    AddFace(b, {0, h, 0}, {h, 0, 0}, {0, 0, h}, Vector3::up);
    AddFace(b, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, Vector3::down);
    return b.Finish();
}

Vector3 AroundY(float angle, float radius, float y) { return {std::cos(angle) * radius, y, std::sin(angle) * radius}; }

// Rows of vertices around Y from the bottom pole to the top, for spheres and capsules. A
// capsule is a sphere whose upper half is lifted by halfBody and lower half lowered by it.
MeshData Lathe(float radius, float halfBody, Facets facets) {
    Builder b;
    const int kSphereRings = facets.rings, kAroundSegments = facets.around;
    const int rings = kSphereRings + (halfBody > 0.0f ? 1 : 0);
    std::vector<std::uint32_t> rows;
    for (int ring = 0; ring <= rings; ++ring) {
        // The capsule repeats the equator once so the body is a straight band.
        const int sphereRing = halfBody > 0.0f && ring > kSphereRings / 2 ? ring - 1 : ring;
        const float polar = kPi * sphereRing / kSphereRings;  // 0 at the bottom
        const float y = -std::cos(polar) * radius;
        const float r = std::sin(polar) * radius;
        const float lift = halfBody > 0.0f ? (ring > kSphereRings / 2 ? halfBody : -halfBody) : 0.0f;
        for (int s = 0; s <= kAroundSegments; ++s) {
            const float angle = 2.0f * kPi * s / kAroundSegments;
            const Vector3 onSphere = AroundY(angle, r, y);
            b.Vertex(onSphere + Vector3{0, lift, 0}, onSphere.Normalized(),
                     {static_cast<float>(s) / kAroundSegments, static_cast<float>(ring) / rings});
        }
    }
    const int stride = kAroundSegments + 1;
    for (int ring = 0; ring < rings; ++ring) {
        for (int s = 0; s < kAroundSegments; ++s) {
            const auto i0 = static_cast<std::uint32_t>(ring * stride + s);
            const auto i1 = i0 + 1, i2 = i0 + stride + 1, i3 = i0 + stride;
            if (ring == 0) {
                b.Triangle(i0, i2, i3);  // bottom pole
            } else if (ring == rings - 1) {
                b.Triangle(i0, i1, i2);  // top pole
            } else {
                b.Quad(i0, i1, i2, i3);
            }
        }
    }
    return b.Finish();
}

MeshData Cylinder(Facets facets) {
    Builder b;
    const int kAroundSegments = facets.around;
    const float radius = 0.5f, halfHeight = 1.0f;
    for (int s = 0; s < kAroundSegments; ++s) {
        const float a0 = 2.0f * kPi * s / kAroundSegments, a1 = 2.0f * kPi * (s + 1) / kAroundSegments;
        const float u0 = static_cast<float>(s) / kAroundSegments, u1 = static_cast<float>(s + 1) / kAroundSegments;
        const Vector3 n0 = AroundY(a0, 1.0f, 0.0f), n1 = AroundY(a1, 1.0f, 0.0f);
        b.Quad(b.Vertex(AroundY(a0, radius, -halfHeight), n0, {u0, 0}),
               b.Vertex(AroundY(a1, radius, -halfHeight), n1, {u1, 0}),
               b.Vertex(AroundY(a1, radius, halfHeight), n1, {u1, 1}),
               b.Vertex(AroundY(a0, radius, halfHeight), n0, {u0, 1}));
    }
    for (const float y : {-halfHeight, halfHeight}) {
        const Vector3 normal{0, y > 0 ? 1.0f : -1.0f, 0};
        const std::uint32_t centre = b.Vertex({0, y, 0}, normal, {0.5f, 0.5f});
        for (int s = 0; s < kAroundSegments; ++s) {
            const float a0 = 2.0f * kPi * s / kAroundSegments, a1 = 2.0f * kPi * (s + 1) / kAroundSegments;
            const Vector3 p0 = AroundY(a0, radius, y), p1 = AroundY(a1, radius, y);
            b.Triangle(centre, b.Vertex(p0, normal, {0.5f + p0.x, 0.5f + p0.z}),
                       b.Vertex(p1, normal, {0.5f + p1.x, 0.5f + p1.z}));
        }
    }
    return b.Finish();
}

MeshData Plane() {
    Builder b;
    AddFace(b, Vector3::zero, {5, 0, 0}, {0, 0, 5}, Vector3::up);
    return b.Finish();
}

MeshData Quad() {
    Builder b;
    AddFace(b, Vector3::zero, {0.5f, 0, 0}, {0, 0.5f, 0}, Vector3::back);
    return b.Finish();
}

} // namespace

MeshData MakePrimitive(PrimitiveShape shape, PrimitiveDetail detail) {
    const Facets facets = FacetsFor(detail);
    switch (shape) {
        case PrimitiveShape::Cube: return Cube();
        case PrimitiveShape::Sphere: return Lathe(0.5f, 0.0f, facets);
        case PrimitiveShape::Capsule: return Lathe(0.5f, 0.5f, facets);
        case PrimitiveShape::Cylinder: return Cylinder(facets);
        case PrimitiveShape::Plane: return Plane();
        case PrimitiveShape::Quad: return Quad();
    }
    return {};
}

} // namespace platform
