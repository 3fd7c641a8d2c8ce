#pragma once
// Moves the pendulum ragdoll along a finished drawn path: the axis travels through the front
// ends of the path's points, DurationMove seconds each, with drawing forbidden meanwhile; at the
// end the pendulum's object is put where the axis stopped and drawing is allowed again. The
// drawing controllers turn it on when a stroke is finished; the level's restart and fail turn
// it off, which stops the travel where it is.
#include "level/active/active_object.h"
#include "platform/scene/handle.h"

namespace Corvane {

class BodyMover;

class MoveController : public ActiveObject {
public:
    // Authored: seconds per path point.
    float DurationMove = 0.5f;

    void Activate() override;
    void Deactivate() override;

    bool IsTravelling() const { return _travelling; }

private:
    void OnOver();

    platform::Handle<BodyMover> _bodyMover;
    bool _travelling = false;
};

} // namespace Corvane
