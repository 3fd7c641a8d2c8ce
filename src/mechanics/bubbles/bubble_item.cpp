/*
 * Adds colour, resting and leaving the view to the base ball. Static ground starts a countdown
 * that ends in Deactivate, and _hasStaticCollision is true while it runs.
 */
#include "mechanics/bubbles/bubble_item.h"

#include "platform/render/components/camera_component.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

void BubbleItem::InitializeMoving(IMoving* aMovingPerformer) {
    BaseBallItem::InitializeMoving(aMovingPerformer);
    _hasStaticCollision = false;
}

void BubbleItem::Activate(Tube* aTube, const platform::Material* aMaterial) {
    BaseBallItem::Activate(aTube, aMaterial);
    // A reused bubble must not inherit a countdown from its earlier life.
    StopCountdown();
    if (aMaterial)
        if (auto* mesh = Object().Get<platform::MeshRenderer>()) mesh->GetMaterial() = *aMaterial;
}

void BubbleItem::Deactivate() {
    // Off first: the body is parked out of the simulation, so stopping it is cheap.
    SetObjectActive(false);
    BaseBallItem::Deactivate();
    StopCountdown();
}

void BubbleItem::StopCountdown() {
    _hasStaticCollision = false;
    StopAllRoutines();
    CancelDelays();
}

void BubbleItem::OnStaticGround(const StaticObject& ground) {
    // Further ground contacts neither restart nor extend a running countdown.
    if (_hasStaticCollision || !Object().ActiveInHierarchy()) return;
    _hasStaticCollision = true;
    After(ground.BubbleLiveTime, [this] {
        _hasStaticCollision = false;
        Deactivate();
    });
}

void BubbleItem::OnMovingTouch() {
    // Contact with something moving ends the rest, so the next ground contact starts the full time
    // again.
    if (_hasStaticCollision && Object().ActiveInHierarchy()) StopCountdown();
}

void BubbleItem::OnBecameInvisible() {
    platform::CameraComponent* camera = platform::CameraComponent::Main();
    if (!camera || !Object().ActiveInHierarchy()) return;
    // The world height of screen point (0, 0) decides: a bubble hidden above it is pooled, one at
    // or below it stays in play.
    const float y0 = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).y;
    if (GetTransform().Position().y > y0) Deactivate();
}

} // namespace Corvane
