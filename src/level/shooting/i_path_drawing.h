#pragma once
// The path drawing of a pendulum level, as the level's controllers switch it: the location
// manager and the outcome forbid strokes, the restart clears the path, the move controller
// reads it. The drawing library sits above the level libraries, so they reach it through this.
#include <vector>

#include "platform/flow/event.h"
#include "platform/math/vector3.h"

namespace Corvane {

class IPathDrawing {
public:
    virtual ~IPathDrawing() = default;
    // Also shows or hides the drawing board.
    virtual void SetAllowlDraw(bool aAllow) = 0;
    // The board hidden and the drawn path gone.
    virtual void Deactivate() = 0;
    // The world positions of the front ends of the path's points, the start anchor first.
    virtual std::vector<platform::Vector3> PathPoints() const = 0;
    // Raised when a stroke starts on the axis.
    virtual platform::Event<>& StartDrawEvent() = 0;
};

} // namespace Corvane
