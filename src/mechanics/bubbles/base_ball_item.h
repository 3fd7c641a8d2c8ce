#pragma once
// A ball a tube emits. It remembers the body's constraints and drag from its first set-up and
// restores them at every activation, since bombs and triggers may change them in play.
#include "level/camera/i_ball_item.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class RigidBody;
}

namespace Corvane {

class IMoving;
class Tube;

class BaseBallItem : public platform::Component, public IBallItem {
public:
    const platform::Material& MyMaterial() const { return _myMaterial; }
    Tube* MyTube() const;
    IMoving* MovingPerformer() const { return _movingPerformer; }

    virtual void InitializeMoving(IMoving* aMovingPerformer);
    // aMaterial may be null: the colour stays as it was.
    virtual void Activate(Tube* aTube, const platform::Material* aMaterial);
    virtual void Deactivate();

    bool IsBubble() const override { return false; }

protected:
    // Switches the object on or off, through its pool slot when it has one.
    void SetObjectActive(bool active);

    platform::Material _myMaterial;
    platform::Handle<Tube> _myTube;
    IMoving* _movingPerformer = nullptr;  // a component on the same object
    int _constraints = 0;
    float _startDrag = 0.0f;
    float _startAngularDrag = 0.0f;
    platform::Handle<platform::RigidBody> _rb;
};

} // namespace Corvane
