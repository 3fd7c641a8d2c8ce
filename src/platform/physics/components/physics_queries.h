#pragma once
// Scene-level physics queries for game code, in the current world. Results name collider
// components; colliders of objects that are inactive or destroyed are never returned.
// Triggers are hit unless hitTriggers is false.
#include <limits>
#include <optional>
#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/layer_mask.h"

namespace platform {

class Collider;
class RigidBody;
class World;

struct ColliderHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;  // the collider's body, null for static scenery
};

struct Physics {
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    // (0, -9.81, 0) until the settings or game code change it.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    static std::optional<ColliderHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance = kNoLimit,
                                              LayerMask mask = LayerMask::All(), bool hitTriggers = true);
    // The same in a given world, for engine code that may run outside that world's frame.
    static std::optional<ColliderHit> RaycastIn(const World& world, Vector3 origin, Vector3 direction,
                                                float maxDistance = kNoLimit, LayerMask mask = LayerMask::All(),
                                                bool hitTriggers = true);
    // Nearest first.
    static std::vector<ColliderHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kNoLimit,
                                               LayerMask mask = LayerMask::All(), bool hitTriggers = true);
    static std::optional<ColliderHit> SphereCast(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = kNoLimit, LayerMask mask = LayerMask::All(),
                                                 bool hitTriggers = true);
    // In the order the colliders were created.
    static std::vector<Collider*> OverlapSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All(),
                                                bool hitTriggers = true);
    static bool CheckSphere(Vector3 center, float radius, LayerMask mask = LayerMask::All(), bool hitTriggers = true);
};

} // namespace platform
