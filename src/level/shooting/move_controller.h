#pragma once
// Moves the pendulum ragdoll along a finished drawn path. Here it is the switch the drawing
// controllers turn on when a stroke is finished and the level's restart and fail turn off; the
// travel along the path comes with path drawing.
#include "level/active/active_object.h"

namespace Corvane {

class MoveController : public ActiveObject {
public:
    // Authored: seconds per path point.
    float DurationMove = 0.5f;
};

} // namespace Corvane
