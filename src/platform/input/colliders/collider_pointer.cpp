/*
 * Turns pointer events into listener calls on the collider under the pointer. Dispatch, hooked
 * into the chain or called directly, casts a ray on a press and stores the hit in pressed_ under
 * the pointer's id; that pointer's moves and release then go to the stored collider, whatever lies
 * under them by then. Mouse events refresh hovered_ before anything else. Notify delivers each
 * call to the listeners on the collider's object and on its body's object.
 */
#include "platform/input/colliders/collider_pointer.h"

#include <vector>

#include "platform/flow/guarded_call.h"
#include "platform/input/colliders/collider_pointer_listener.h"
#include "platform/input/input_event.h"
#include "platform/physics/components/physics_queries.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

// Bit 2 is cleared and the others stay set: ~(1 << 2) is 0xFFFFFFFB.
constexpr LayerMask kPickable{~(1u << ColliderPointer::kIgnoreRaycastLayer)};

// The collider's object and, when it differs, its body's object.
std::vector<EntityId> TargetsOf(const Collider& collider) {
    std::vector<EntityId> targets{collider.Object().Id()};
    const RigidBody* body = collider.AttachedRigidBody();
    if (body && &body->Object() != &collider.Object()) targets.push_back(body->Object().Id());
    return targets;
}

// Calls every enabled listener of each target, looked up again before each call: a listener
// may destroy or deactivate whatever it likes, and what has gone hears nothing more.
template <class Call>
void Notify(const Collider& collider, Call call) {
    // The target ids are gathered once, before the first call, so the collider is not read again
    // after a listener has run.
    for (EntityId objectId : TargetsOf(collider)) {
        auto* object = dynamic_cast<SceneObject*>(FindEntity(objectId));
        if (!object || !object->ActiveInHierarchy()) continue;
        std::vector<EntityId> listeners;
        for (ColliderPointerListener* listener : object->GetAll<ColliderPointerListener>())
            if (auto* component = dynamic_cast<Component*>(listener)) listeners.push_back(component->Id());
        // Listeners are held as ids from before the first call; a component added by a listener on
        // this object waits for the next event.
        for (EntityId id : listeners) {
            auto* component = dynamic_cast<Component*>(FindEntity(id));
            if (!component || !component->IsActiveAndEnabled()) continue;
            GuardedCall(component, call, *dynamic_cast<ColliderPointerListener*>(component));
        }
    }
}

bool Hears(const Collider* collider) { return collider && collider->IsActiveAndEnabled(); }

} // namespace

ColliderPointer::ColliderPointer(World& world, PointerChain* chain) : world_(world), chain_(chain) {
    // The hook captures this, so it has to be removed before the object goes; the destructor does
    // that, which means a non-null chain must outlive this object.
    if (chain_) hook_ = chain_->Add(pointer_order::kColliders, [this](const PointerEvent& e) { return Dispatch(e); });
}

ColliderPointer::~ColliderPointer() {
    if (chain_) chain_->Remove(hook_);
}

Collider* ColliderPointer::Pick(Vector2 pixel) const {
    const CameraComponent* camera = CameraComponent::Main(world_);
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(pixel);
    // The ray ends at the camera's far clip distance, so a collider beyond it is not picked.
    const std::optional<ColliderHit> hit =
        Physics::RaycastIn(world_, ray.origin, ray.direction, camera->farClip, kPickable, false);
    return hit ? hit->collider : nullptr;
}

Collider* ColliderPointer::PressedBy(int pointerId) const {
    auto it = pressed_.find(pointerId);
    return it == pressed_.end() ? nullptr : it->second.Get();
}

void ColliderPointer::Reset() {
    pressed_.clear();
    hovered_ = nullptr;
}

void ColliderPointer::UpdateHover(Vector2 pixel) {
    Collider* now = Pick(pixel);
    Collider* before = hovered_.Get();
    if (now == before) return;
    // Stored before the listeners run, so Hovered() already gives the new collider inside
    // OnPointerExit and OnPointerEnter.
    hovered_ = now;
    if (Hears(before)) Notify(*before, [](ColliderPointerListener& l) { l.OnPointerExit(); });
    if (Hears(now)) Notify(*now, [](ColliderPointerListener& l) { l.OnPointerEnter(); });
}

bool ColliderPointer::Dispatch(const PointerEvent& event) {
    if (event.pointerId == kMousePointerId) UpdateHover(event.position);
    switch (event.phase) {
        case PointerPhase::Down: {
            Collider* hit = Pick(event.position);
            if (!hit) {
                // A press on nothing also clears an older press with this id. Its moves and
                // release then find no entry and return false, leaving them to the rest of the
                // chain.
                pressed_.erase(event.pointerId);
                return false;
            }
            pressed_[event.pointerId] = hit;
            if (Hears(hit)) Notify(*hit, [](ColliderPointerListener& l) { l.OnPointerDown(); });
            return true;
        }
        case PointerPhase::Move: {
            auto it = pressed_.find(event.pointerId);
            if (it == pressed_.end()) return false;
            Collider* held = it->second.Get();
            if (Hears(held) && (event.delta.x != 0.0f || event.delta.y != 0.0f))
                Notify(*held, [delta = event.delta](ColliderPointerListener& l) { l.OnPointerDrag(delta); });
            // Taken even when the held collider can no longer hear: the press was taken, so the
            // rest of that gesture is too.
            return true;
        }
        case PointerPhase::Up: {
            auto it = pressed_.find(event.pointerId);
            if (it == pressed_.end()) return false;
            Collider* held = it->second.Get();
            // Erased before any listener runs: the iterator is not used after foreign code could
            // change the map, and PressedBy gives null from OnPointerUp on.
            pressed_.erase(it);
            if (!Hears(held)) return true;
            Notify(*held, [](ColliderPointerListener& l) { l.OnPointerUp(); });
            // The release handlers may have moved or removed things; look again.
            if (Hears(held) && Pick(event.position) == held)
                Notify(*held, [](ColliderPointerListener& l) { l.OnPointerClick(); });
            return true;
        }
    }
    return false;
}

} // namespace platform
