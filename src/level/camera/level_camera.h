#pragma once
// The scene's camera rig. Holds what other level components read from it (the lower screen
// edge marker, the win confetti, the start position) and offers scripted moves: to an x or a
// y, back to the start, to the level's centre, and a follow mode that trails a flying core
// horizontally within limits.
#include <functional>

#include "level/active/active_object.h"
#include "platform/flow/one_shot.h"
#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"
#include "platform/tween/tweens.h"

namespace platform {
class CameraComponent;
}

namespace Corvane {

class BaseCore;

class LevelCamera : public ActiveObject {
public:
    // Authored.
    platform::Handle<platform::SceneObject> Confeti;
    platform::Handle<platform::SceneObject> GradientBolder;
    bool ShowGradient = true;
    bool StartPosition = false;
    float SpeedToCore = 1.0f;
    float LimitLeft = 7.75f;
    float LimitRght = 7.75f;
    // Its height is the line below which cores, zombies and targets count as fallen out of view.
    platform::Handle<platform::Transform> DownScreenPosition;
    platform::Vector3 StartPos;

    void Activate() override;

    // One-shot callbacks for the next completed MoveToX / MoveToY.
    LevelCamera& OnMovedToX(std::function<void()> aCallback);
    LevelCamera& OnMovedToY(std::function<void()> aCallback);

    // `delay` is the move's length in seconds.
    LevelCamera& MoveToX(float xPos, float delay);
    LevelCamera& MoveToY(float yPos, float delay);
    void MovePosition(platform::Vector3 pos, float duration);
    void MoveToStartPosition(float duration);
    void MoveToLevelCenter();

    // Follow mode on a flying core: trails it along x, keeping the offset it has now.
    void MoveToCore(BaseCore* aTargetCore);
    // The same for any transform: once `hasCollided` says it hit something (or it is gone), the
    // rig eases on towards the last trailed position and, 4 s after it, returns to StartPos.
    void FollowTarget(platform::Transform& target, std::function<bool()> hasCollided);

    bool IsFollowing() const { return _lookAt; }

protected:
    void OnPhysicsStep() override;
    // Frames the level for the screen's shape (see camera_fit.h), every frame, since the
    // window may be resized at any time.
    void OnLateFrame() override;

private:
    void StopMoves();
    platform::TweenHandle MoveAxis(platform::Axis axis, float to, float duration, platform::OneShot<>& done);

    platform::OneShot<> _callbackOnMovedToX;
    platform::OneShot<> _callbackOnMovedToY;
    bool _lookAt = false;
    platform::Handle<platform::Transform> _targetCore;
    std::function<bool()> _targetCollided;
    float _speed = 2.0f;
    platform::Vector3 _lastTargetPosition;
    double _lastTargetTime = 0.0;
    float _deltaX = 0.0f;
    float _authoredFieldOfView = -1.0f;  // read from the camera the first time
    platform::Handle<platform::CameraComponent> _camera;
    platform::Handle<platform::CameraComponent> _bars;
};

} // namespace Corvane
