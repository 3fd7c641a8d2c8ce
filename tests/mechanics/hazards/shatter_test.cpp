// The mesh-shattering kit: cells that fill the solid, clamped hits, and fragments that join the
// physics world the same way on every run.
#include <gtest/gtest.h>

#include <cmath>

#include "mechanics/hazards/glass_objects.h"
#include "platform/physics/components/colliders.h"
#include "platform/render/mesh_data.h"
#include "platform/scene/message.h"
#include "platform/shatter/mesh_shatter.h"
#include "platform/shatter/voronoi_cells.h"
#include "hazard_scene.h"

namespace hazard_test {
namespace {

using platform::Vector3;

// Scales the vertices of the unit cube, which is centred on the origin, so a size of 3 reaches
// from -1.5 to 1.5. Vertices are passed on as they come, repeated corners included.
std::vector<Vector3> Corners(Vector3 size) {
    std::vector<Vector3> points;
    for (const auto& v : platform::MakePrimitive(platform::PrimitiveShape::Cube).vertices)
        points.push_back({v.position.x * size.x, v.position.y * size.y, v.position.z * size.z});
    return points;
}

TEST(VoronoiCells, FillThePaneWithoutGapsOrOverlapsWhereverItIsHit) {
    const Vector3 size{3.0f, 2.0f, 0.1f};
    struct Case {
        Vector3 hit;
        // The pane's half size is 1.5 by 1 by 0.05, so the second hit lies outside on all three
        // axes and the third exactly on a corner.
        const char* what;
    } cases[] = {{{0.5f, 0.2f, 0.0f}, "inside"}, {{40.0f, -9.0f, 3.0f}, "far outside: clamped"}, {{1.5f, 1.0f, 0.05f}, "a corner"}};
    for (const Case& c : cases) {
        platform::shatter::CellRequest request;
        request.count = 24;
        request.seed = 7;
        const auto cells = platform::shatter::SplitConvex(Corners(size), c.hit, request);
        // Up to four of the 24 requested cells may be missing, but the volume below must still add
        // up.
        ASSERT_GE(cells.size(), 20u) << c.what;
        float volume = 0.0f;
        for (const auto& cell : cells) {
            volume += cell.volume;
            EXPECT_FALSE(cell.mesh.indices.empty()) << c.what;
            for (const Vector3& p : cell.points) {
                // Cell points are relative to the cell's own centroid, so it is added back before
                // they are compared with the pane.
                const Vector3 at = p + cell.centroid;
                EXPECT_LE(std::fabs(at.x), size.x / 2 + 1e-3f) << c.what;
                EXPECT_LE(std::fabs(at.y), size.y / 2 + 1e-3f) << c.what;
            }
        }
        // The pane's volume is 3 * 2 * 0.1 = 0.6. With the cells held inside its outline, a gap
        // would lower the sum and an overlap would raise it.
        EXPECT_NEAR(volume, size.x * size.y * size.z, 0.01f) << c.what;
    }
}

TEST(VoronoiCells, FacesLookOutwards) {
    float volume = 0.0f;
    const auto mesh = platform::shatter::HullMesh(Corners({1, 1, 1}), &volume);
    EXPECT_NEAR(volume, 1.0f, 1e-4f);
    // Six faces of two triangles with three indices each.
    ASSERT_EQ(mesh.indices.size(), 36u);
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const auto& a = mesh.vertices[mesh.indices[t]];
        const auto& b = mesh.vertices[mesh.indices[t + 1]];
        const auto& c = mesh.vertices[mesh.indices[t + 2]];
        // The cube is centred on the origin, so a normal that looks outwards points the same way
        // as the position of its vertex.
        EXPECT_GT(platform::Dot(a.normal, a.position), 0.0f);
        // The primitives' winding: Cross(b - a, c - a) against the normal.
        EXPECT_LT(platform::Dot(platform::Cross(b.position - a.position, c.position - a.position), a.normal), 0.0f);
    }
}

// Separate from the gtest fixture below, because the determinism test needs two worlds of its own
// within one test.
class ShatterWorld : public HazardWorld {
public:
    platform::SceneObject& Pane() {
        platform::SceneObject& pane = Box("Pane", {0, 0, 0}, {3, 0.2f, 1});
        // The tests ask for at least 20 fragments out of these 24, the same allowance as for the
        // cells.
        pane.Add<platform::MeshShatter>().FragmentCount = 24;
        auto& glass = pane.Add<Corvane::GlassObjects>();
        glass.FragmentImpulsMask = platform::LayerMask::All();
        return pane;
    }

    // Finds fragments by their GlassObjects. An unbroken pane has one too, so the result means
    // fragments only after a shatter.
    std::vector<platform::SceneObject*> Fragments() {
        std::vector<platform::SceneObject*> out;
        for (auto* glass : world.FindAll<Corvane::GlassObjects>()) out.push_back(&glass->Object());
        return out;
    }
};

class ShatterScene : public ::testing::Test, public ShatterWorld {};

TEST_F(ShatterScene, SplitsIntoBodiesThatAreInThePhysicsWorldAtOnce) {
    platform::SceneObject& pane = Pane();
    world.RunFrames(1);
    EXPECT_TRUE(platform::SendMessage(pane, "Shatter", platform::MethodArgument::Vector({0.4f, 0.1f, 0})));
    // Collected before another frame runs. The pane must already be out of this search, as it has
    // no rigid body and would fail the first check in the loop.
    const auto fragments = Fragments();
    ASSERT_GE(fragments.size(), 20u);
    for (platform::SceneObject* fragment : fragments) {
        auto* body = fragment->Get<platform::RigidBody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->BodyId()) << "in the simulation before the next step";
        EXPECT_NE(fragment->Get<platform::MeshCollider>(), nullptr);
        // A fragment has a mesh collider for its own shape; the pane's box must not be carried
        // over to it.
        EXPECT_EQ(fragment->Get<platform::BoxCollider>(), nullptr);
        EXPECT_TRUE(fragment->Get<Corvane::GlassObjects>()->LockSound);
        EXPECT_EQ(fragment->Layer(), Corvane::GlassObjects::kFragmentLayer);
        EXPECT_NE(fragment->Get<platform::MeshRenderer>()->OwnMesh(), nullptr);
    }
    world.RunFrames(1);
    // Each fragment has a MeshShatter of its own, so equal counts mean that the pane's is no
    // longer among them.
    EXPECT_EQ(world.FindAll<platform::MeshShatter>().size(), fragments.size()) << "the pane itself is gone";
}

TEST_F(ShatterScene, APaneWithoutAMeshOnlyWarns) {
    platform::SceneObject& pane = Make("Bare", {0, 0, 0});
    pane.Add<platform::MeshShatter>();
    platform::SendMessage(pane, "Shatter", platform::MethodArgument::Vector({}));
    world.RunFrames(1);
    // The one left is the pane's own: it was neither split nor destroyed.
    EXPECT_EQ(world.FindAll<platform::MeshShatter>().size(), 1u);
}

// The same hit gives the same fragments and, stepped on, the same end state.
TEST(ShatterDeterminism, SameFragmentsAndSameEndStateEveryRun) {
    // Every call builds a new world, so nothing carries over from one run to the next. Positions
    // are copied out because the world and its objects end with the call.
    auto run = [] {
        ShatterWorld s;
        s.Box("Floor", {0, -3, 0}, {20, 1, 20});
        platform::SceneObject& pane = s.Pane();
        s.world.RunFrames(2);
        platform::SendMessage(pane, "Shatter", platform::MethodArgument::Vector({-0.7f, 0.0f, 0.2f}));
        // Two seconds are enough to reach the floor, whose top is at y = -2.5, so contacts are
        // part of what has to repeat.
        s.world.RunFrames(120);
        std::vector<Vector3> end;
        for (auto* fragment : s.Fragments()) end.push_back(fragment->GetTransform().Position());
        return end;
    };
    const auto first = run();
    const auto second = run();
    ASSERT_EQ(first.size(), second.size());
    ASSERT_GE(first.size(), 20u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, as a tolerance would hide small drifts. Pairing by index also requires
        // the fragments to come back in the same order.
        EXPECT_EQ(first[i].x, second[i].x);
        EXPECT_EQ(first[i].y, second[i].y);
        EXPECT_EQ(first[i].z, second[i].z);
    }
}

} // namespace
} // namespace hazard_test
