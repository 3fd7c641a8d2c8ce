#pragma once
// A hand that glides from waypoint to waypoint with a steered motion, then starts over, to show
// a drag. Steering and speed are capped from above only, per component.
#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

class TutorialDragToMove : public UIElement {
public:
    static constexpr float kZeroLength = 0.00001f;

    // Authored.
    platform::Handle<platform::Transform> handPivot;
    float maxVelocity = 12.0f;
    float maxForce = 12.0f;
    float maxSpeed = 12.0f;
    float arriveDistance = 50.0f;
    float mass = 2.0f;
    std::vector<platform::Handle<platform::Transform>> wayPoints;

    int Index() const { return _index; }
    platform::Vector3 Velocity() const { return _velocity; }
    platform::Vector3 Steering() const { return _steering; }
    // One frame of motion, dt seconds long.
    void Step(float aDeltaTime);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    platform::Vector3 PointAt(int aIndex) const;

    int _index = 0;
    platform::Vector3 _currentPoint;
    platform::Vector3 _desiredVelocity;
    platform::Vector3 _steering;
    platform::Vector3 _velocity;
};

} // namespace Corvane
