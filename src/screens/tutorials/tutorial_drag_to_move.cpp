/*
 * Each frame steers the hand toward the current waypoint and, on arrival, picks the next. Velocity
 * carries over between waypoints, so the hand bends toward a new target instead of turning at
 * once. Local positions are compared directly, so hand and waypoints need the same parent space.
 */
#include "screens/tutorials/tutorial_drag_to_move.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace Corvane {

namespace {
platform::Vector3 CapAbove(platform::Vector3 aValue, float aCap) {
    return {std::min(aCap, aValue.x), std::min(aCap, aValue.y), std::min(aCap, aValue.z)};
}
} // namespace

platform::Vector3 TutorialDragToMove::PointAt(int aIndex) const {
    if (aIndex < 0 || aIndex >= static_cast<int>(wayPoints.size())) return {};
    const platform::Transform* point = wayPoints[static_cast<std::size_t>(aIndex)].Get();
    return point ? point->LocalPosition() : platform::Vector3{};
}

void TutorialDragToMove::OnCreated() {
    Initialize();
    _index = 0;
    _currentPoint = PointAt(0);
}

void TutorialDragToMove::OnFrame() { Step(GetWorld()->GetTime().DeltaTime()); }

void TutorialDragToMove::Step(float aDeltaTime) {
    platform::Transform* hand = handPivot.Get();
    if (!hand || wayPoints.empty()) return;  // refused when the hint is read
    const platform::Vector3 offset = _currentPoint - hand->LocalPosition();
    const float length = offset.Magnitude();
    // A hand already on its point gets no direction, which avoids dividing by zero.
    const platform::Vector3 direction = length > kZeroLength ? offset * (1.0f / length) : platform::Vector3{};
    _desiredVelocity = direction * maxVelocity;
    // With the defaults, a hand at rest and a target along +x give steering min(12, 12) / 2 = 6,
    // so a 0.5 s step brings the speed to 3.
    _steering = CapAbove(_desiredVelocity - _velocity, maxForce) * (1.0f / mass);
    _velocity = CapAbove(_velocity + _steering * aDeltaTime, maxSpeed);
    hand->SetLocalPosition(hand->LocalPosition() + _velocity * aDeltaTime);
    if ((_currentPoint - hand->LocalPosition()).Magnitude() <= arriveDistance) {
        _index = (_index + 1) % static_cast<int>(wayPoints.size());
        _currentPoint = PointAt(_index);
    }
}

} // namespace Corvane
