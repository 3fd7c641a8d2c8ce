/*
 * Moves the camera rig in two ways that share its transform: tweens started by the scripted moves,
 * and a follow mode stepped in OnPhysicsStep. A scripted move clears _lookAt and kills the running
 * tweens, and FollowTarget kills them before it sets _lookAt, so the two do not fight over the
 * position. Separately, OnLateFrame fits the camera to the screen and runs a second camera for the
 * bars.
 */
#include "level/camera/level_camera.h"

#include <algorithm>

#include "level/camera/camera_fit.h"
#include "level/cores/base_core.h"
#include "platform/render/components/camera_component.h"
#include "platform/storage/screen.h"
#include "platform/scene/world.h"
#include "platform/tween/easing.h"

namespace Corvane {

using platform::Axis;
using platform::Ease;
using platform::Vector3;

namespace {
// Without a followed position for this long the rig gives up and goes home.
constexpr double kFollowTimeout = 4.0;
constexpr float kReturnDuration = 2.5f;
constexpr float kCenterDuration = 2.0f;
} // namespace

void LevelCamera::Activate() {
    ActiveObject::Activate();
    if (platform::SceneObject* gradient = GradientBolder.Get()) gradient->SetActive(ShowGradient);
    // The flag governs only this jump; MoveToStartPosition and the follow timeout use StartPos
    // without asking it.
    if (StartPosition) GetTransform().SetPosition(StartPos);
}

LevelCamera& LevelCamera::OnMovedToX(std::function<void()> aCallback) {
    // The slot is read when the move completes, so a callback may also be set while the move is
    // still running.
    _callbackOnMovedToX.Set(std::move(aCallback));
    return *this;
}

LevelCamera& LevelCamera::OnMovedToY(std::function<void()> aCallback) {
    _callbackOnMovedToY.Set(std::move(aCallback));
    return *this;
}

LevelCamera& LevelCamera::MoveToX(float xPos, float delay) {
    MoveAxis(Axis::X, xPos, delay, _callbackOnMovedToX);
    return *this;
}

LevelCamera& LevelCamera::MoveToY(float yPos, float delay) {
    MoveAxis(Axis::Y, yPos, delay, _callbackOnMovedToY);
    return *this;
}

platform::TweenHandle LevelCamera::MoveAxis(Axis axis, float to, float duration, platform::OneShot<>& done) {
    StopMoves();
    _lookAt = false;
    platform::Handle<LevelCamera> self = this;
    return platform::MoveAxisTo(GetTransform(), axis, to, duration)
        .SetEase(Ease::InOutFlash)
        .OnComplete([self, &done] {
            // The slot lives in this component: only touch it while the camera is still there.
            if (self.Get()) done.Invoke();
        });
}

void LevelCamera::MovePosition(Vector3 pos, float duration) {
    _lookAt = false;
    StopMoves();
    platform::MoveTo(GetTransform(), pos, duration).SetEase(Ease::InOutFlash);
}

void LevelCamera::MoveToStartPosition(float duration) { MovePosition(StartPos, duration); }

void LevelCamera::MoveToLevelCenter() {
    const Vector3 now = GetTransform().Position();
    // Only x changes: a rig at x 3 glides to 0 and keeps its height and depth.
    MovePosition(Vector3{0.0f, now.y, now.z}, kCenterDuration);
}

void LevelCamera::MoveToCore(BaseCore* aTargetCore) {
    if (!aTargetCore) return;
    platform::Handle<BaseCore> core = aTargetCore;
    // Held by handle, since the core may be destroyed in flight. A core that is gone counts as
    // collided, which starts the same wait as a hit.
    FollowTarget(aTargetCore->GetTransform(), [core] {
        const BaseCore* followed = core.Get();
        return !followed || followed->HasCollision();
    });
}

void LevelCamera::FollowTarget(platform::Transform& target, std::function<bool()> hasCollided) {
    StopMoves();
    // A rig at x 2 and a target at x 5 give -3, so when the target reaches 6 the rig heads for 3.
    _deltaX = GetTransform().Position().x - target.Position().x;
    _targetCore = &target;
    _targetCollided = std::move(hasCollided);
    _lookAt = true;
    // Copied here, so a change to SpeedToCore takes effect with the next follow.
    _speed = SpeedToCore;
}

void LevelCamera::OnLateFrame() {
    platform::CameraComponent* camera = _camera.Get();
    if (!camera) _camera = camera = Object().FindInChildren<platform::CameraComponent>(true);
    if (!camera || camera->projection != platform::Projection::Perspective) return;
    // Read once, before the fit below overwrites the camera's value. Reading it again each frame
    // would feed the fitted angle back into the fit and let it drift.
    if (_authoredFieldOfView < 0.0f) _authoredFieldOfView = camera->fieldOfView;
    const CameraFit fit = FitCamera(_authoredFieldOfView, platform::Screen::Width(), platform::Screen::Height());
    camera->fieldOfView = fit.fieldOfView;
    // On a square screen the fit gives a band about 0.46 wide that starts at about 0.27, so the
    // bars are needed; a full-width fit leaves the width at 1.
    camera->viewport = fit.viewport;
    // The bars beside a centred band: a camera that only clears the whole screen, just under
    // the level's, so no camera drawn before it (the boot scene's) shows there.
    const bool banded = fit.viewport.width < 1.0f;
    // Built on the first banded frame and from then on only switched on and off, so resizing the
    // window back and forth adds no further cameras.
    platform::CameraComponent* bars = _bars.Get();
    if (!bars && banded) {
        platform::SceneObject& object = Object().CreateChild("Bars");
        _bars = bars = &object.Add<platform::CameraComponent>();
        bars->cullingMask = platform::LayerMask{0u};
        bars->clearColor = camera->clearColor * 0.85f;
        bars->clearColor.a = 1.0f;
    }
    if (bars) {
        bars->depth = camera->depth - 0.5f;
        if (bars->Enabled() != banded) bars->SetEnabled(banded);
    }
}

void LevelCamera::StopMoves() { platform::KillTweensOf(GetTransform()); }

void LevelCamera::OnPhysicsStep() {
    if (!_lookAt) return;
    const platform::Time& time = GetWorld()->GetTime();
    platform::Transform* core = _targetCore.Get();
    if (!core || (_targetCollided && _targetCollided())) {
        // The wait counts from the last step that saw the target present and not collided. Until
        // it is over, control falls through to the easing below; then MovePosition clears _lookAt,
        // so the return is started only once.
        if (time.GameTime() - _lastTargetTime > kFollowTimeout) {
            MovePosition(StartPos, kReturnDuration);
            return;
        }
    } else {
        _lastTargetPosition = core->Position();
        _lastTargetPosition.x += _deltaX;
        _lastTargetTime = time.GameTime();
    }
    // The share of the remaining distance covered in this step: 0.02 s at speed 1 gives 2 percent,
    // so the rig slows as it gets near. The upper bound of 1 keeps a high speed from overshooting.
    const float t = std::clamp(time.FixedDeltaTime() * _speed, 0.0f, 1.0f);
    // Only x is eased; y and z stay as the rig has them. LimitLeft is authored as a positive
    // distance and negated here, so with the defaults x stays within -7.75 and 7.75.
    Vector3 position = GetTransform().Position();
    // max then min, not std::clamp: limits authored the wrong way round must not be undefined.
    position.x = std::min(std::max(position.x + (_lastTargetPosition.x - position.x) * t, -LimitLeft), LimitRght);
    GetTransform().SetPosition(position);
}

} // namespace Corvane
