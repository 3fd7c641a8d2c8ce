/*
 * Looks for the ball item on the collider's own object first, then on its rigid body's object, so
 * a ball may carry its colliders on child objects.
 */
#include "level/camera/i_ball_item.h"

#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

IBallItem* BallItemOf(const platform::Collider& collider) {
    if (auto* item = collider.Object().Get<IBallItem>()) return item;
    if (const platform::RigidBody* body = collider.AttachedRigidBody()) return body->Object().Get<IBallItem>();
    return nullptr;
}

} // namespace Corvane
