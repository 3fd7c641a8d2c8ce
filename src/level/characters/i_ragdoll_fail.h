#pragma once
// The level's swinging ragdoll, as what hurts it tells it so: the characters and the hazards sit
// below the rope mechanics, so they reach it through the registry by this.
namespace Corvane {

class IRagdollFail {
public:
    virtual ~IRagdollFail() = default;
    // blood: the ragdoll was hurt (not only torn off its axis).
    virtual void OnPartFailCollision(bool blood) = 0;
};

} // namespace Corvane
