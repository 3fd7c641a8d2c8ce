/*
 * Answers ray, sphere and overlap queries by asking a world's simulation and turning the handles
 * in its results back into collider components. Each result passes through Live, which drops
 * colliders that are gone or inactive in the scene. Queries never create a PhysicsSpace: without
 * one they return nothing, and Gravity falls back to the settings. SetGravity is the exception and
 * makes the space if needed.
 */
#include "platform/physics/components/physics_queries.h"

#include "platform/physics/components/collider.h"
#include "platform/physics/components/physics_space.h"
#include "platform/physics/components/physics_settings.h"

namespace platform {

namespace {

// Null both when there is no current world and when that world has no space yet, so callers need
// one check for the two cases.
PhysicsSpace* Space() {
    World* world = World::CurrentOrNull();
    return world ? PhysicsSpace::Find(*world) : nullptr;
}

physics::QueryFilter Filter(LayerMask mask, bool hitTriggers) { return {mask.bits, hitTriggers}; }

// A collider the simulation still holds may already be gone from the scene until the next step.
Collider* Live(physics::UserHandle user) {
    // Resolve casts without checking the type, so only handles of colliders may be passed in.
    auto* collider = PhysicsSpace::Resolve<Collider>(user);
    return collider && collider->IsActiveAndEnabled() ? collider : nullptr;
}

std::optional<ColliderHit> ToHit(const physics::RaycastHit& hit) {
    Collider* collider = Live(hit.user);
    if (!collider) return std::nullopt;
    return ColliderHit{hit.point, hit.normal, hit.distance, collider, collider->AttachedRigidBody()};
}

// Takes the first live hit, so the list must come nearest first. An empty list, or one with no
// live collider, gives no hit.
std::optional<ColliderHit> Nearest(const std::vector<physics::RaycastHit>& hits) {
    for (const physics::RaycastHit& hit : hits)
        if (auto found = ToHit(hit)) return found;
    return std::nullopt;
}

} // namespace

// A running simulation comes first, since SetGravity may have changed its value; then the settings
// file, then the default of a fresh PhysicsSettings.
Vector3 Physics::Gravity() {
    if (PhysicsSpace* space = Space()) return space->Simulation().Gravity();
    if (auto settings = LoadPhysicsSettings()) return settings->gravity;
    return PhysicsSettings{}.gravity;
}

// Of makes the space when there is none, so gravity can be set before the first body exists. The
// value lasts as long as that space; one made later starts from the settings again.
void Physics::SetGravity(Vector3 gravity) { PhysicsSpace::Of(World::Current()).Simulation().SetGravity(gravity); }

std::optional<ColliderHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                            bool hitTriggers) {
    World* world = World::CurrentOrNull();
    if (!world) return std::nullopt;
    return RaycastIn(*world, origin, direction, maxDistance, mask, hitTriggers);
}

std::optional<ColliderHit> Physics::RaycastIn(const World& world, Vector3 origin, Vector3 direction,
                                              float maxDistance, LayerMask mask, bool hitTriggers) {
    PhysicsSpace* space = PhysicsSpace::Find(world);
    if (!space) return std::nullopt;
    const physics::QueryFilter filter = Filter(mask, hitTriggers);
    // With a collider being destroyed at distance 2 and a live one at 5, this cast finds the
    // first, ToHit rejects it, and the full cast below returns the one at 5.
    if (auto hit = space->Simulation().Raycast(origin, direction, maxDistance, filter))
        if (auto found = ToHit(*hit)) return found;
    // The nearest was a collider on its way out: look past it.
    return Nearest(space->Simulation().RaycastAll(origin, direction, maxDistance, filter));
}

std::vector<ColliderHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                             bool hitTriggers) {
    std::vector<ColliderHit> out;
    PhysicsSpace* space = Space();
    if (!space) return out;
    for (const physics::RaycastHit& hit :
         space->Simulation().RaycastAll(origin, direction, maxDistance, Filter(mask, hitTriggers)))
        if (auto found = ToHit(hit)) out.push_back(*found);
    return out;
}

std::optional<ColliderHit> Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               LayerMask mask, bool hitTriggers) {
    PhysicsSpace* space = Space();
    if (!space) return std::nullopt;
    auto hit = space->Simulation().SphereCast(origin, radius, direction, maxDistance, Filter(mask, hitTriggers));
    return hit ? ToHit(*hit) : std::nullopt;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask, bool hitTriggers) {
    std::vector<Collider*> out;
    PhysicsSpace* space = Space();
    if (!space) return out;
    // Overlaps come back as bare ids without a user handle, so each is looked up before it can be
    // resolved.
    for (physics::ColliderId id : space->Simulation().OverlapSphere(center, radius, Filter(mask, hitTriggers)))
        if (Collider* collider = Live(space->Simulation().User(id))) out.push_back(collider);
    return out;
}

bool Physics::CheckSphere(Vector3 center, float radius, LayerMask mask, bool hitTriggers) {
    // Built on OverlapSphere so that a sphere touching only inactive or destroyed colliders counts
    // as free.
    return !OverlapSphere(center, radius, mask, hitTriggers).empty();
}

} // namespace platform
