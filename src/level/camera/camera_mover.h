#pragma once
// A scripted vertical move of the main camera, started by level events (balls, bubbles, cups,
// ports, bombs). It reports the start, the half-way point and the end of the move; location
// managers and authored actions hang on those.
#include <cmath>
#include <vector>

#include "level/active/active_object.h"
#include "level/camera/camera_event_id.h"
#include "platform/flow/event.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/easing.h"

namespace Corvane {

class CameraMover : public ActiveObject {
public:
    platform::Event<CameraEventId> EventMove;

    // Authored. A negative (or NaN) height turns the mover off.
    float YCamPosition = 0.0f;
    float Duration = 1.0f;
    float PauseOnStart = 0.0f;
    platform::Ease Ease = platform::Ease::InOutFlash;
    bool Enable = true;
    // Marks the change to the next location.
    bool LocationChange = true;
    bool RemoveCurrentDrawOnStart = false;
    bool RemoveCurrentDrawOnEnd = false;
    std::vector<platform::Handle<platform::SceneObject>> HideObjectsOnEnd;
    std::vector<platform::Handle<ActiveObject>> DeactivateOnEnd;
    std::vector<platform::Handle<ActiveObject>> DeactivateOnStart;

    // May be called again: each call starts a new move from wherever the camera is.
    void Activate() override;

private:
    void StartMove(platform::Vector3 target);
    void EndMove();
};

} // namespace Corvane
