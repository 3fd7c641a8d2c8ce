/*
 * Base behaviour of an emitted ball: set up once, then activated and deactivated many times.
 * InitializeMoving has to come before the first Activate, because it finds the body and stores the
 * values that Activate puts back.
 */
#include "mechanics/bubbles/base_ball_item.h"

#include "framework/pools/kiv_poolable.h"
#include "mechanics/bubbles/i_moving.h"
#include "mechanics/bubbles/tube.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

Tube* BaseBallItem::MyTube() const { return _myTube.Get(); }

void BaseBallItem::InitializeMoving(IMoving* aMovingPerformer) {
    _movingPerformer = aMovingPerformer;
    if (_movingPerformer) _movingPerformer->Initialize();
    _rb = Object().Get<platform::RigidBody>();
    if (platform::RigidBody* body = _rb.Get()) {
        // Taken from the body as it is now, so this must run before play has changed these values.
        _constraints = body->constraints;
        _startDrag = body->drag;
        _startAngularDrag = body->angularDrag;
    }
}

void BaseBallItem::Activate(Tube* aTube, const platform::Material* aMaterial) {
    _myTube = aTube;
    if (platform::RigidBody* body = _rb.Get()) {
        body->SetConstraints(_constraints);
        body->SetDrag(_startDrag);
        body->SetAngularDrag(_startAngularDrag);
    }
    if (aMaterial) _myMaterial = *aMaterial;
    // Started while the body is still out of the simulation: a parked (kinematic) body turned
    // dynamic in it would have to leave and join Bullet's world again.
    if (_movingPerformer) _movingPerformer->StartMove();
    SetObjectActive(true);
}

// Only halts the mover; switching the object off is left to subclasses such as BubbleItem.
void BaseBallItem::Deactivate() {
    if (_movingPerformer) _movingPerformer->StopMove();
}

void BaseBallItem::SetObjectActive(bool active) {
    // Skips a repeated request, so a pooled ball is not returned or extracted twice.
    if (Object().ActiveSelf() == active) return;
    auto* slot = Object().Get<Kivhold::Pools::KivPoolable>();
    if (!slot) {
        Object().SetActive(active);
    } else if (active) {
        slot->ExtractedFromPool();
    } else {
        slot->ReturnedToPool();
    }
}

} // namespace Corvane
