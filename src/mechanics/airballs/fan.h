#pragma once
// A blower the player switches on and off by tapping its button. While it runs, every body
// inside its wind volume is pushed along the fan's negative right axis.
#include <vector>

#include "level/active/active_object.h"
#include "platform/physics/components/listeners.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class ParticleSystem;
class RigidBody;
class SceneObject;
}

namespace Corvane {

class MouseTrigger;

class Fan : public ActiveObject, public platform::TriggerListener {
public:
    // Authored.
    platform::Handle<platform::SceneObject> ButtonStart;
    platform::Material MatOff;
    platform::Material MatOn;
    platform::Handle<platform::ParticleSystem> Propeller;
    platform::Handle<platform::ParticleSystem> Wind;
    float Force = 100.0f;
    platform::Handle<Corvane::MouseTrigger> MouseTrigger;
    platform::Handle<platform::SceneObject> WindTrigger;
    bool ActiveOnStart = false;

    void Activate() override;
    void Deactivate() override;
    void SetMute(bool comment);
    void OnMouseDownHendler();
    void OnMouseUpHendler() {}

    void OnTriggerStay(platform::Collider& other) override;

protected:
    void OnFirstFrame() override;
    // Spins the propeller's blades while the fan runs.
    void OnFrame() override;

private:
    void ShowButton(const platform::Material& look);
};

// On the wind volume's object: hands the bodies staying in it to the fan above it, since a
// trigger reports only to its own object (the fan has no body that would gather it).
class FanWind : public platform::Component, public platform::TriggerListener {
public:
    void OnTriggerStay(platform::Collider& other) override;
};

} // namespace Corvane
