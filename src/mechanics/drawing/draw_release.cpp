/*
 * Freezes the body by making it kinematic, then frees it through two stages: a finished stroke
 * arms a timer, and the timer calls Release. From then on each physics step compares the body's
 * height with the lower screen marker and reports the fall.
 */
#include "mechanics/drawing/draw_release.h"

#include "level/active/manager_controllers.h"
#include "level/locations/location.h"
#include "level/locations/locations_controller.h"
#include "level/outcome/level_outcome.h"
#include "level/targets/down_screen.h"
#include "mechanics/drawing/draw_controller.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void DrawRelease::OnFirstFrame() {
    _body = Object().Get<platform::RigidBody>();
    if (platform::RigidBody* body = _body.Get()) body->SetKinematic(true);
    if (auto* draw = ManagerControllers::GetController<DrawController>())
        draw->EventLineCreated.Add(Life(), this, &DrawRelease::OnLineCreated);
}

void DrawRelease::OnLineCreated() {
    // Later strokes neither restart the delay nor add a second timer.
    if (_armed) return;
    // Only a stroke drawn where it stands lets it go.
    const Location* own = Object().FindInParents<Location>(true);
    const auto* locations = ManagerControllers::GetController<LocationsController>();
    if (own && locations && locations->CurLocation() != own) return;
    _armed = true;
    After(Delay, [this] { Release(); });
}

void DrawRelease::Release() {
    // A direct call may come while the timer is still pending; only the first of the two pushes
    // the body and starts the shot time.
    if (_released) return;
    _released = true;
    _armed = true;
    if (platform::RigidBody* body = _body.Get()) {
        body->SetKinematic(false);
        body->SetVelocity(Push);
    }
    if (auto* locations = ManagerControllers::GetController<LocationsController>()) locations->TestTimeFailAflerShot();
    if (FailBelowScreen) _downPos = DownScreenMarker(*this);
}

void DrawRelease::OnPhysicsStep() {
    const platform::Transform* down = _downPos.Get();
    if (!_released || !down || GetTransform().Position().y >= down->Position().y) return;
    // Dropping the marker makes the fall count once, though the body stays below it on the
    // following steps.
    _downPos = nullptr;
    if (auto* locations = ManagerControllers::GetController<LocationsController>())
        locations->OnTragetDownReached();
    else if (!LevelOutcome::IsWon())
        LevelOutcome::Fail();
}

} // namespace Corvane
