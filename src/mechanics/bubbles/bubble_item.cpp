#include "mechanics/bubbles/bubble_item.h"

#include "mechanics/hazards/static_object.h"
#include "mechanics/triggers/markers.h"
#include "platform/physics/components/collider.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

namespace {

template <class T>
T* OnOtherSide(const platform::Collision& collision) {
    if (collision.collider)
        if (T* found = collision.collider->Object().Get<T>()) return found;
    return collision.object ? collision.object->Get<T>() : nullptr;
}

} // namespace

void BubbleItem::InitializeMoving(IMoving* aMovingPerformer) {
    BaseBallItem::InitializeMoving(aMovingPerformer);
    _hasStaticCollision = false;
}

void BubbleItem::Activate(Tube* aTube, const platform::Material* aMaterial) {
    BaseBallItem::Activate(aTube, aMaterial);
    StopCountdown();
    if (aMaterial)
        if (auto* mesh = Object().Get<platform::MeshRenderer>()) mesh->GetMaterial() = *aMaterial;
}

void BubbleItem::Deactivate() {
    BaseBallItem::Deactivate();
    StopCountdown();
    SetObjectActive(false);
}

void BubbleItem::StopCountdown() {
    _hasStaticCollision = false;
    StopAllRoutines();
    CancelDelays();
}

void BubbleItem::OnCollisionBegin(const platform::Collision& collision) {
    if (!Object().ActiveInHierarchy()) return;
    if (_hasStaticCollision) {
        if (OnOtherSide<DynamicMarker>(collision)) StopCountdown();
        return;
    }
    if (StaticObject* ground = OnOtherSide<StaticObject>(collision)) {
        _hasStaticCollision = true;
        After(ground->BubbleLiveTime, [this] {
            _hasStaticCollision = false;
            Deactivate();
        });
    }
}

void BubbleItem::OnBecameInvisible() {
    platform::CameraComponent* camera = platform::CameraComponent::Main();
    if (!camera || !Object().ActiveInHierarchy()) return;
    const float y0 = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).y;
    if (GetTransform().Position().y > y0) Deactivate();
}

} // namespace Corvane
