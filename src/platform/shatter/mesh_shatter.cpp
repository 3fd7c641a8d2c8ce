/*
 * Replaces an object with fragments made from the convex cells of its mesh. Shatter brings the
 * vertices to world size, has SplitConvex cut them, then copies the object once per cell and gives
 * the copy that cell's mesh, a collider and a share of the mass. The original is switched off
 * before the copying and destroyed last, so its listeners can still receive the finished
 * fragments. The object counts as split only once cells exist, so a call that ended in a warning
 * can be repeated.
 */
#include "platform/shatter/mesh_shatter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <string>

#include "platform/log/console.h"
#include "platform/physics/components/colliders.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"
#include "platform/shatter/voronoi_cells.h"

namespace platform {

namespace {

Vector3 Times(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Divisors nearer zero than 1e-6 become 1e-6, so an object flattened on one axis gives large but
// finite values instead of a division by zero.
Vector3 Over(Vector3 a, Vector3 b) {
    auto safe = [](float v) { return std::fabs(v) < 1e-6f ? 1e-6f : v; };
    return {a.x / safe(b.x), a.y / safe(b.y), a.z / safe(b.z)};
}

// The same hit on the same object splits the same way on every run.
std::uint32_t SeedOf(Vector3 hit, int count) {
    // Mixes the bits of the floats, not their values, so the slightest move of the hit changes the
    // split; even 0.0f and -0.0f seed differently.
    std::uint32_t h = 2166136261u;
    for (float f : {hit.x, hit.y, hit.z}) {
        h ^= std::bit_cast<std::uint32_t>(f);
        h *= 16777619u;
    }
    return h ^ static_cast<std::uint32_t>(count);
}

} // namespace

void MeshShatter::Shatter(Vector3 worldPoint) {
    if (split_) return;
    World* world = GetWorld();
    if (!world) return;
    SceneObject& self = Object();
    MeshRenderer* renderer = self.Get<MeshRenderer>();
    if (!renderer) {
        console::Warning("MeshShatter: " + self.LogName() + " has no mesh to split", this);
        return;
    }
    // Only the vertex positions are used below; the cells bring their own normals and triangles.
    const MeshData source = renderer->OwnMesh() ? *renderer->OwnMesh() : MakePrimitive(renderer->mesh, PrimitiveDetail::Coarse);
    Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    std::vector<Vector3> points;
    points.reserve(source.vertices.size());
    // Scaling comes before the cut, so volumes and the cutter's tolerances are in world units.
    // With scale (2, 1, 4) the corner (0.5, 0.5, 0.5) becomes (1, 0.5, 2). Rotation is left out
    // and given to the fragments later.
    for (const MeshVertex& v : source.vertices) points.push_back(Times(v.position, scale));
    const Vector3 hit = Times(transform.InverseTransformPoint(worldPoint), scale);
    shatter::CellRequest request;
    // A count of zero or less still gives one piece, the whole hull.
    request.count = std::max(FragmentCount, 1);
    request.hitBias = HitBias;
    request.seed = SeedOf(hit, request.count);
    std::vector<shatter::Cell> cells = shatter::SplitConvex(points, hit, request);
    if (cells.empty()) {
        console::Warning("MeshShatter: the mesh of " + self.LogName() + " encloses no volume", this);
        return;
    }
    split_ = true;

    float total = 0.0f;
    // Sums the cells that were kept, so the shares of mass add up to the whole even when slivers
    // were dropped.
    for (const auto& cell : cells) total += cell.volume;
    const RigidBody* body = self.Get<RigidBody>();
    const float mass = body ? body->mass : 1.0f;
    const Vector3 velocity = body ? body->Velocity() : Vector3{};
    const Vector3 spin = body ? body->AngularVelocity() : Vector3{};
    const Collider* shape = self.Get<Collider>();
    const physics::Material material = shape ? shape->MaterialValues() : physics::Material{};
    const bool trigger = shape && shape->isTrigger;
    SceneObject* parent = self.Parent();
    const Vector3 parentScale = parent ? parent->GetTransform().LossyScale() : Vector3::one;
    const Quaternion rotation = transform.Rotation();

    // Copies of an inactive object come out inactive: each is finished before it joins.
    self.SetActive(false);
    std::vector<SceneObject*> fragments;
    fragments.reserve(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        shatter::Cell& cell = cells[i];
        SceneObject& copy = world->Instantiate(self, parent);
        copy.SetName(self.Name() + "_" + std::to_string(i));
        while (copy.ChildCount() > 0) copy.Child(copy.ChildCount() - 1).DestroyImmediate();
        for (Collider* old : copy.GetAll<Collider>()) old->Destroy();
        Transform& place = copy.GetTransform();
        // The centroid is in scaled units and TransformPoint scales again, so the scale is divided
        // out first: at scale 2 a centroid of 1 becomes 0.5 and lands 1 unit from the origin.
        place.SetPosition(transform.TransformPoint(Over(cell.centroid, scale)));
        place.SetRotation(rotation);
        // The cell already has its world size, so the fragment needs a world scale of 1; under a
        // parent scaled by 2 its local scale is 0.5.
        place.SetLocalScale(Over(Vector3::one, parentScale));
        if (auto* look = copy.Get<MeshRenderer>()) look->SetMesh(std::make_shared<const MeshData>(std::move(cell.mesh)));
        // Pieces of static glass fall too; a pane without a body weighs a body's default mass.
        RigidBody* piece = copy.Get<RigidBody>();
        if (!piece) piece = &copy.Add<RigidBody>();
        {
            // Mass follows volume: a cell of 0.5 out of a total of 2 takes 2.5 of a mass of 10.
            // The floor of 0.01 keeps tiny pieces from becoming nearly massless.
            piece->SetMass(std::max(mass * (total > 0.0f ? cell.volume / total : 1.0f), 0.01f));
            piece->SetVelocity(velocity);
            piece->SetAngularVelocity(spin);
        }
        auto& hull = copy.Add<MeshCollider>();
        // These points are relative to the centroid, as the mesh is, so the collider and the
        // visible piece coincide.
        hull.SetPoints(std::move(cell.points));
        hull.SetMaterial(material);
        hull.SetTrigger(trigger);
        copy.SetActive(true);
        fragments.push_back(&copy);
    }
    for (ShatterListener* listener : self.GetAll<ShatterListener>()) listener->PostSplit(fragments);
    self.Destroy();
}

void RegisterShatterTypes() {
    // The static's initializer runs once, so repeated calls do not register the type twice.
    static const bool registered = [] {
        TypeRegistry::Global()
            .AddComponentType<MeshShatter>("MeshShatter")
            .Field("FragmentCount", &MeshShatter::FragmentCount)
            .Field("HitBias", &MeshShatter::HitBias)
            .Method("Shatter", &MeshShatter::Shatter);
        return true;
    }();
    (void)registered;
}

} // namespace platform
