#pragma once
// The body the player steers with the touch stick towards the finish, with its health bar over
// it and the HUD's progress showing how much of the way is done.
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace platform {
class RigidBody;
}

namespace Corvane {

class PlayerMovement : public platform::Component {
public:
    static constexpr float kHazardDamage = 25.0f;

    // Authored.
    float movementSpeed = 2.8f;
    platform::Vector3 healthBarOffset{0.0f, 0.75f, 0.0f};
    platform::Handle<platform::Transform> target;

    float Health = 100.0f;
    // Share of the way to the target done, 0..1.
    float Progress() const;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    platform::RigidBody* _body = nullptr;
    float _totalDist = 0.0f;
    int _healthBarIndex = -1;
};

} // namespace Corvane
