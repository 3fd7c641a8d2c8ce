/*
 * Runs a fan that is either on or off, with IsActive as the state that the spin and the push both
 * check. Activate and Deactivate switch the particles, the wind volume and the button's look
 * together, and a press on the MouseTrigger flips between them. FanWind sits below the fan and
 * passes its trigger contacts up to Fan::OnTriggerStay.
 */
#include "mechanics/airballs/fan.h"

#include <memory>

#include "mechanics/airballs/mouse_trigger.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Corvane {

void Fan::OnFirstFrame() {
    if (ActiveOnStart) {
        // A fan that starts running returns before the press handlers are added, so presses do not
        // switch it.
        Activate();
        return;
    }
    // Brings particles, wind volume and button into the off state, whatever state they were
    // authored in.
    Deactivate();
    if (Corvane::MouseTrigger* trigger = MouseTrigger.Get()) {
        trigger->EventOnMouseDown.Add(this, &Fan::OnMouseDownHendler);
        trigger->EventOnMouseUp.Add(this, &Fan::OnMouseUpHendler);
    } else {
        A::Warning("fan " + Object().Name() + " has no MouseTrigger: taps cannot switch it on", "[Fan]", this);
    }
}

void Fan::OnFrame() {
    constexpr float kDegreesPerSecond = 900.0f;
    platform::ParticleSystem* propeller = Propeller.Get();
    platform::World* world = GetWorld();
    if (!IsActive || !propeller || !world) return;
    platform::Transform& blades = propeller->GetTransform();
    // Scaled by frame time, so the speed does not depend on the frame rate: a frame of 0.02 s
    // turns the blades by 18 degrees.
    const float turn = kDegreesPerSecond * static_cast<float>(world->GetTime().DeltaTime());
    // Multiplying on the right turns the blades about their own forward axis, however they are
    // tilted.
    blades.SetLocalRotation(blades.LocalRotation() * platform::Quaternion::AngleAxis(turn, platform::Vector3::forward));
}

void Fan::OnMouseDownHendler() {
    if (IsActive) {
        Deactivate();
    } else {
        Activate();
    }
}

void Fan::Activate() {
    ActiveObject::Activate();
    if (auto* wind = Wind.Get()) wind->Play();
    if (auto* propeller = Propeller.Get()) propeller->Play();
    if (auto* volume = WindTrigger.Get()) volume->SetActive(true);
    ShowButton(MatOn);
}

void Fan::Deactivate() {
    ActiveObject::Deactivate();
    if (auto* wind = Wind.Get()) wind->Stop();
    if (auto* propeller = Propeller.Get()) propeller->Stop();
    if (auto* volume = WindTrigger.Get()) volume->SetActive(false);
    ShowButton(MatOff);
}

void Fan::ShowButton(const platform::Material& look) {
    // The renderer gets a fresh copy, so changing it later leaves the authored MatOn and MatOff as
    // they are.
    if (platform::SceneObject* button = ButtonStart.Get())
        if (auto* mesh = button->Get<platform::MeshRenderer>()) mesh->SetMaterial(std::make_shared<platform::Material>(look));
}

void Fan::SetMute(bool /*comment*/) { A::Log("Fan SetMute!!!"); }

void Fan::OnTriggerStay(platform::Collider& other) {
    if (!IsActive) return;
    platform::RigidBody* body = other.AttachedRigidBody();
    if (!body) return;
    // Added again for each contact reported, so a body with several colliders in the volume can be
    // pushed more than once.
    body->AddForce(GetTransform().Right() * -Force);
}

} // namespace Corvane

namespace Corvane {

void FanWind::OnTriggerStay(platform::Collider& other) {
    if (Fan* fan = Object().FindInParents<Fan>(true)) fan->OnTriggerStay(other);
}

} // namespace Corvane
