/*
 * Cuts the convex hull of a point set into Voronoi cells around random sites that crowd towards a
 * hit point. SplitConvex starts each site with the whole hull and has Clip cut it halfway to the
 * other sites, nearest first. During the cutting a cell is only a list of corners, which Bullet's
 * hull computer reduces again after a cut. HullMesh then turns the finished corners into triangles
 * and a volume. Cells that end up empty or too small are dropped, so the result may hold fewer
 * cells than requested.
 */
#include "platform/shatter/voronoi_cells.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <LinearMath/btConvexHullComputer.h>

#include "platform/math/random.h"

namespace platform::shatter {

namespace {

// Points closer than this are one point; cells thinner than it are dropped.
constexpr float kEpsilon = 1e-4f;

btConvexHullComputer Hull(std::span<const Vector3> points) {
    btConvexHullComputer hull;
    std::vector<float> coords;
    coords.reserve(points.size() * 3);
    for (const Vector3& p : points) coords.insert(coords.end(), {p.x, p.y, p.z});
    // The stride is the 12 bytes of three packed floats; the two zeros turn off shrinking, so the
    // hull keeps the full size of the points.
    hull.compute(coords.data(), static_cast<int>(sizeof(float) * 3), static_cast<int>(points.size()), 0.0f, 0.0f);
    return hull;
}

std::vector<Vector3> HullVertices(std::span<const Vector3> points) {
    btConvexHullComputer hull = Hull(points);
    std::vector<Vector3> out;
    out.reserve(static_cast<std::size_t>(hull.vertices.size()));
    for (int i = 0; i < hull.vertices.size(); ++i) {
        const btVector3& v = hull.vertices[i];
        out.push_back({v.x(), v.y(), v.z()});
    }
    return out;
}

// The convex set of `cell` on the side n . x <= d. Every segment between two of its points lies
// inside it, so the points kept and the crossings of all segments that straddle the plane span
// exactly the clipped set; the hull then drops the crossings that are not corners.
bool Clip(std::vector<Vector3>& cell, Vector3 n, float d) {
    std::vector<Vector3> inside;
    std::vector<Vector3> outside;
    std::vector<float> inDist;
    std::vector<float> outDist;
    for (const Vector3& p : cell) {
        // Signed distance from the plane, positive on the side to be cut away; this needs n to
        // have length 1.
        const float s = Dot(n, p) - d;
        // Points up to kEpsilon beyond the plane count as inside, so a plane that merely touches a
        // corner does not shave off a sliver.
        if (s > kEpsilon) {
            outside.push_back(p);
            outDist.push_back(s);
        } else {
            inside.push_back(p);
            inDist.push_back(s);
        }
    }
    // False tells the caller that the cell is unchanged and its reach still holds.
    if (outside.empty()) return false;
    std::vector<Vector3> kept = inside;
    for (std::size_t i = 0; i < inside.size(); ++i) {
        for (std::size_t o = 0; o < outside.size(); ++o) {
            // The share of the way from the inside point to the outside one at which the distance
            // is zero: with distances -1 and 3 it is 0.25. The divisor stays positive, since
            // outside distances exceed kEpsilon and inside ones do not.
            const float t = -inDist[i] / (outDist[o] - inDist[i]);
            kept.push_back(inside[i] + (outside[o] - inside[i]) * t);
        }
    }
    // Fewer than four points cannot enclose a volume, so the cell becomes empty and the caller
    // gives it up.
    cell = kept.size() >= 4 ? HullVertices(kept) : std::vector<Vector3>{};
    return true;
}

Bounds BoundsOf(std::span<const Vector3> points) {
    // Starts at the first point, so the origin is not drawn into the box; the span must not be
    // empty.
    Bounds b(points.front(), Vector3::zero);
    for (const Vector3& p : points) b.Encapsulate(p);
    return b;
}

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }
void SetComponent(Vector3& v, int axis, float value) { (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value; }

} // namespace

MeshData HullMesh(std::span<const Vector3> points, float* volume) {
    MeshData mesh;
    float total = 0.0f;
    if (points.size() >= 4) {
        btConvexHullComputer hull = Hull(points);
        // The mean of the corners lies inside the hull, which makes it the reference for outward
        // directions and the shared tip of the tetrahedra that add up to the volume.
        Vector3 middle;
        for (int i = 0; i < hull.vertices.size(); ++i)
            middle += Vector3{hull.vertices[i].x(), hull.vertices[i].y(), hull.vertices[i].z()};
        if (hull.vertices.size() > 0) middle = middle / static_cast<float>(hull.vertices.size());
        std::vector<Vector3> polygon;
        for (int f = 0; f < hull.faces.size(); ++f) {
            const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
            polygon.clear();
            for (const auto* e = first;;) {
                const btVector3& v = hull.vertices[e->getSourceVertex()];
                polygon.push_back({v.x(), v.y(), v.z()});
                e = e->getNextEdgeOfFace();
                // The cap ends the walk if the edges do not lead back to the first one.
                if (e == first || polygon.size() > 256) break;
            }
            if (polygon.size() < 3) continue;
            Vector3 turn;
            Vector3 faceCenter;
            for (std::size_t i = 1; i + 1 < polygon.size(); ++i)
                turn += Cross(polygon[i] - polygon[0], polygon[i + 1] - polygon[0]);
            for (const Vector3& p : polygon) faceCenter += p;
            faceCenter = faceCenter / static_cast<float>(polygon.size());
            // The summed cross products have twice the face's area as their length: a unit square
            // gives 2. Dividing by that same length yields a unit normal, so the factor does no
            // harm.
            const float area = turn.Magnitude();
            if (area < kEpsilon * kEpsilon) continue;
            // Which way the polygon runs is read from the geometry, not assumed from the hull
            // library; the mesh wants Cross(b - a, c - a) pointing inwards (primitives agree).
            const bool turnsOut = Dot(turn, faceCenter - middle) > 0.0f;
            const Vector3 normal = (turnsOut ? turn : turn * -1.0f) / area;
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            // Each face gets its own vertices, because corners shared between faces would need
            // several normals.
            for (const Vector3& p : polygon) mesh.vertices.push_back({p, normal, {0.0f, 0.0f}});
            for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
                const auto b = base + static_cast<std::uint32_t>(i);
                mesh.indices.push_back(base);
                mesh.indices.push_back(turnsOut ? b + 1 : b);
                mesh.indices.push_back(turnsOut ? b : b + 1);
                // Adds the signed volume of the tetrahedron between the middle and this triangle.
                // In a unit cube each of the 12 triangles gives 1/12, together 1. The sign depends
                // on the winding, which is why the total is made positive at the end.
                total += Dot(polygon[0] - middle, Cross(polygon[i] - middle, polygon[i + 1] - middle)) / 6.0f;
            }
        }
    }
    mesh.RecomputeBounds();
    if (volume) *volume = std::fabs(total);
    return mesh;
}

std::vector<Cell> SplitConvex(std::span<const Vector3> solid, Vector3 hit, const CellRequest& request) {
    std::vector<Cell> cells;
    if (solid.size() < 4 || request.count < 1) return cells;
    const std::vector<Vector3> hull = HullVertices(solid);
    if (hull.size() < 4) return cells;
    const Bounds bounds = BoundsOf(hull);
    const Vector3 lo = bounds.Min();
    const Vector3 hi = bounds.Max();
    const Vector3 size = hi - lo;
    // The axis along which the box is thinnest, ties going to x and then y: a size of (2, 3, 0.1)
    // gives 2, the z axis.
    const int thin = size.x <= size.y && size.x <= size.z ? 0 : (size.y <= size.z ? 1 : 2);
    const float mid = Component(bounds.center, thin);

    Vector3 at{std::clamp(hit.x, lo.x, hi.x), std::clamp(hit.y, lo.y, hi.y), std::clamp(hit.z, lo.z, hi.z)};
    // The hit and all sites share the middle of the thin axis, so the cutting planes run parallel
    // to it and each piece goes through the full thickness, as in a broken pane.
    SetComponent(at, thin, mid);
    Random random(request.seed);
    const float bias = std::clamp(request.hitBias, 0.0f, 1.0f);
    std::vector<Vector3> sites;
    sites.reserve(static_cast<std::size_t>(request.count));
    for (int i = 0; i < request.count; ++i) {
        // The braces fix the order of the draws, so a seed repeats its sites. The thin axis uses
        // up a draw although its value is overwritten.
        Vector3 q{lo.x + size.x * random.Value(), lo.y + size.y * random.Value(), lo.z + size.z * random.Value()};
        SetComponent(q, thin, mid);
        // Pulled towards the hit by a random share: small pieces gather where it struck.
        const float u = random.Value();
        // With bias 0.7 and u = 0.5, t is 0.3 + 0.7 * 0.25 = 0.475, so the site keeps under half
        // its distance from the hit. With bias 0, t is 1 and the site stays where it was drawn.
        const float t = (1.0f - bias) + bias * u * u;
        sites.push_back(at + (q - at) * t);
    }

    std::vector<std::size_t> order(sites.size());
    for (std::size_t i = 0; i < sites.size(); ++i) {
        const Vector3 site = sites[i];
        std::iota(order.begin(), order.end(), std::size_t{0});
        // Nearest first, because close sites cut the cell down early and let the loop below stop
        // sooner.
        std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return (sites[a] - site).SqrMagnitude() < (sites[b] - site).SqrMagnitude();
        });
        std::vector<Vector3> cell = hull;
        // The distance from the site to the cell's farthest corner. A dividing plane lies halfway
        // to the other site, so with a reach of 1 a site more than 2 away cannot cut, nor can
        // those after it.
        float reach = 0.0f;
        for (const Vector3& p : cell) reach = std::max(reach, (p - site).Magnitude());
        for (std::size_t j : order) {
            if (j == i) continue;
            const Vector3 away = sites[j] - site;
            const float distance = away.Magnitude();
            // Farther sites' planes lie beyond every corner: nothing more to cut.
            if (distance * 0.5f > reach) break;
            if (distance < kEpsilon) {
                // Two sites in one place: the later one gets nothing.
                if (j < i) cell.clear();
                if (cell.empty()) break;
                continue;
            }
            const Vector3 n = away / distance;
            if (!Clip(cell, n, Dot(n, site + away * 0.5f))) continue;
            if (cell.size() < 4) break;
            reach = 0.0f;
            // The cut may have removed the farthest corner; a smaller reach ends the loop earlier.
            for (const Vector3& p : cell) reach = std::max(reach, (p - site).Magnitude());
        }
        if (cell.size() < 4) continue;
        Vector3 centroid;
        for (const Vector3& p : cell) centroid += p;
        // The mean of the corners, not the centre of mass; it becomes the origin of the piece's
        // points and mesh.
        centroid = centroid / static_cast<float>(cell.size());
        Cell out;
        out.centroid = centroid;
        out.points.reserve(cell.size());
        for (const Vector3& p : cell) out.points.push_back(p - centroid);
        out.mesh = HullMesh(out.points, &out.volume);
        // Too little volume or no usable face means a sliver, so positions in the result need not
        // match site numbers.
        if (out.volume < kEpsilon * kEpsilon || out.mesh.indices.empty()) continue;
        cells.push_back(std::move(out));
    }
    return cells;
}

} // namespace platform::shatter
