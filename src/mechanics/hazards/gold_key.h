#pragma once
// A gold key a ragdoll (or a core carrying PartRagdoll) collects by touching its trigger: it
// says so once through EventGetKey, then flies towards the screen, shrinks and goes.
#include "platform/flow/event.h"
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/tween/easing.h"

namespace platform {
class Animator;
class AudioSourceComponent;
class Collider;
class ParticleSystem;
} // namespace platform

namespace Corvane {

class GoldKey : public platform::Component, public platform::TriggerListener {
public:
    platform::Event<GoldKey*> EventGetKey;

    // Authored.
    platform::Handle<platform::Collider> Trigger;
    platform::Handle<platform::ParticleSystem> TakeEffect;
    platform::Handle<platform::AudioSourceComponent> audioSourceTake;
    platform::Ease Ease = platform::Ease::OutFlash;  // the flight always eases out-flash

    bool HasTaked() const { return _hasTaked; }

    void Activate();
    void Deactivate();
    void FlyTo();

    void OnTriggerBegin(platform::Collider& other) override;

protected:
    void OnFirstFrame() override;

private:
    platform::Handle<platform::Animator> _animator;
    bool _hasTaked = false;
};

} // namespace Corvane
