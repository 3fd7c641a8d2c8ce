#pragma once
// What a living character does when its ragdoll takes over: its own body goes, its main
// collider is switched off (at once, or after a delay so the hit can finish), its animator
// stops and the hidden ragdoll is shown in its place.
#include "platform/scene/handle.h"

namespace platform {
class Animator;
class Collider;
class Component;
class RigidBody;
class Transform;
}

namespace Corvane {

struct RagdollSwitch {
    platform::RigidBody* body = nullptr;
    platform::Collider* collider = nullptr;
    float colliderDelay = 0.0f;
    platform::Animator* animator = nullptr;
    platform::Transform* container = nullptr;
    // The living character's own meshes; our primitives are not skinned onto the ragdoll's
    // bodies, so the living look has to be hidden when the ragdoll is shown.
    platform::Transform* livingModel = nullptr;
};

// The delayed collider switch-off is a delayed call of owner.
void SwitchToRagdoll(platform::Component& owner, const RagdollSwitch& parts);

} // namespace Corvane
