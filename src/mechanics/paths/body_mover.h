#pragma once
// Moves a transform through a list of points, DurationMove seconds per leg whatever its
// length, linearly; then calls the completion callback and is ready to start over.
#include <functional>
#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class BodyMover : public platform::Component {
public:
    // Authored.
    platform::Handle<platform::Transform> MoveBody;
    float DurationMove = 0.5f;
    std::vector<platform::Vector3> MovePoints;

    // Stores the completion callback; returns the mover for chaining.
    BodyMover& OnOver(std::function<void()> aCallback);
    // Starts or continues the travel; with no points the callback runs at once.
    void Move();
    // Kills the running leg without completing it: the body stays where it is.
    void Stop();

    int PointIndex() const { return _indPoint; }

private:
    std::function<void()> _callbackOnOver;
    int _indPoint = 0;
};

} // namespace Corvane
