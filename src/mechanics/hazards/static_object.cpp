/*
 * Passes the start of a contact from the ground to the ball resting on it, and gives the ground's
 * children the component that does so.
 */
#include "mechanics/hazards/static_object.h"

#include "platform/physics/components/collider.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

IGroundRester* ResterOf(const platform::Collision& collision) {
    if (collision.collider)
        if (auto* found = collision.collider->Object().Get<IGroundRester>()) return found;
    return collision.object ? collision.object->Get<IGroundRester>() : nullptr;
}

void StaticObject::OnCollisionBegin(const platform::Collision& collision) {
    if (IGroundRester* rester = ResterOf(collision)) rester->OnStaticGround(*this);
}

void StaticObjectController::OnFirstFrame() {
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        platform::SceneObject& child = Object().Child(i);
        // A child with its own StaticObject keeps its BubbleLiveTime; an added one has the default
        // 0.
        if (!child.Get<StaticObject>()) child.Add<StaticObject>();
    }
}

} // namespace Corvane
