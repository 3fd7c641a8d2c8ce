#pragma once
// Trigger volumes that report, slow down, constrain or remove what enters them.
#include <string>
#include <vector>

#include "platform/flow/event.h"
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Collider;
class RigidBody;
class SceneObject;
} // namespace platform

namespace Corvane {

// Reports colliders entering while active; invisible in play unless Debug.
class PhysicTrigger : public platform::Component, public platform::TriggerListener {
public:
    platform::Event<platform::Collider*> EventTriggerEnter;

    // Authored.
    bool Debug = false;

    bool _isActive = false;

    // Also switch the volume's collider on and off.
    void Activate();
    void Deactivate();

    void OnTriggerBegin(platform::Collider& other) override;

protected:
    void OnFirstFrame() override;
};

// Reports objects of one tag leaving it.
class OnEventTrigger : public platform::Component, public platform::TriggerListener {
public:
    platform::Event<platform::SceneObject*> OnEventTriggerExit;

    // Authored.
    std::string Tag;

    void OnTriggerEnd(platform::Collider& other) override;
};

// Bodies inside it move through thick air; leaving, their drag is 0 whatever it was before.
class DampTrigger : public platform::Component, public platform::TriggerListener {
public:
    // Authored.
    float Drag = 5.0f;

    void OnTriggerBegin(platform::Collider& other) override;
    void OnTriggerEnd(platform::Collider& other) override;
};

// Gives bodies entering (and, if asked, leaving) it the constraints RigidbodyConstraints.
class ConsrtainsTrigger : public platform::Component, public platform::TriggerListener {
public:
    // Authored.
    std::vector<platform::Handle<platform::RigidBody>> Rigidbodies;  // kept for the data
    int RigidbodyConstraints = 0;                                     // physics::Freeze bits
    bool TriggerEnter = true;
    bool TriggerExit = false;

    void OnTriggerBegin(platform::Collider& other) override;
    void OnTriggerEnd(platform::Collider& other) override;
};

// Removes (or only hides) the object of whatever enters it.
class DestroyObjectOnTriggerEnter : public platform::Component, public platform::TriggerListener {
public:
    // Authored.
    bool HideOnly = false;

    void OnTriggerBegin(platform::Collider& other) override;
};

// Registers the trigger volumes, fail objects, bubble redirects and the further markers.
void RegisterTriggerVolumeTypes();

} // namespace Corvane
