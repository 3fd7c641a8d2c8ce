#pragma once
// On enemy bubbles: a friendly bubble it touches turns into an enemy one (its own tube emits a
// bubble where the friend was). Only the first FrameLimitCollision collisions of each physics
// step count, whatever they touched.
#include "platform/physics/components/listeners.h"
#include "platform/scene/component.h"

namespace Corvane {

class BubbleEnemyAction : public platform::Component, public platform::CollisionListener {
public:
    // Authored.
    int FrameLimitCollision = 3;

    void OnCollisionBegin(const platform::Collision& collision) override;

protected:
    void OnPhysicsStep() override { _counterCollision = 0; }

private:
    int _counterCollision = 0;
};

} // namespace Corvane
