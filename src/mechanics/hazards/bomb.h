#pragma once
// A bomb: armed DelayStartCollision seconds after the level starts; a hit then starts its swell
// animation, whose end (OnSweell) blasts every marked body within the radius towards the
// camera and sets off the bombs around it, five times as fast.
#include <vector>

#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/layer_mask.h"
#include "platform/tween/easing.h"

namespace platform {
class Animator;
class Collider;
class SceneObject;
class Transform;
} // namespace platform

namespace Corvane {

// Marks a body a bomb's blast may push.
class BombDetectMarker : public platform::Component {};

class Bomb : public platform::Component, public platform::CollisionListener {
public:
    // Authored.
    float DelayStartCollision = 1.5f;
    float KoeffScale = 1.2f;  // the swell is the animation's; kept for the data
    float Duration = 2.0f;    // likewise
    float ForceBlast = 500.0f;
    float ForceTorque = 500.0f;
    platform::Ease Ease = platform::Ease::InOutFlash;  // likewise
    platform::Handle<platform::Transform> Trigger;     // its x scale is the blast radius
    platform::Handle<platform::Transform> Model;
    platform::Handle<platform::SceneObject> Blast;
    platform::LayerMask LayerMask;
    std::vector<platform::Handle<platform::Collider>> ExcludeColliders;

    bool _isActive = false;
    bool _hasCollision = false;

    void Activate();
    void StartBoom(float animSpeed);
    void OnSweell();

    void OnCollisionBegin(const platform::Collision& collision) override;

protected:
    void OnFirstFrame() override;

private:
    bool Excluded(const platform::Collider* collider) const;

    platform::Handle<platform::Animator> _animator;
    bool _blasted = false;
};

} // namespace Corvane
