/*
 * Runs a level as a chain of locations. Activate gathers the list, picks the start index and hands
 * over to NextLocation, which blocks drawing and sends the camera off; LocationReached then
 * records the index, allows drawing again and hands out the shot core. A location ends by the
 * delayed win after its last target, by the core falling, or by the shot timer. The current
 * location switches when a move starts but CurIndLocation when it ends, so the two differ while
 * the camera travels.
 */
#include "level/locations/locations_controller.h"

#include <string>

#include "level/active/manager_controllers.h"
#include "level/locations/camera_position.h"
#include "level/locations/location_board.h"
#include "level/locations/ragroll_position.h"
#include "level/locations/target_marker.h"
#include "level/outcome/level_outcome.h"
#include "level/shooting/i_path_drawing.h"
#include "level/shooting/shoot_controller.h"
#include "mechanics/ropes/pendulum_ragroll.h"
#include "platform/scene/world.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tweens.h"
#include "shell/log/log.h"
#include "shell/save/save_box_loader.h"

namespace Corvane {

namespace {
constexpr float kCameraMoveDuration = 1.0f;
constexpr double kShotFailDelay = 6.0;
constexpr const char* kSender = "[LocationsController]";
} // namespace

void LocationsController::Activate() {
    ActiveObject::Activate();
    CollectLocations();
    _levelCamera = ManagerControllers::GetController<LevelCamera>();

    int saved = Corvane::SaveBoxLoader::Load().indLocation;
    if (saved != 0 && (saved < 0 || saved >= _countLocations)) {
        // Another level's index (or a damaged record): start from the first location rather
        // than walk off the list.
        A::Warning("saved location " + std::to_string(saved) + " is not in this level; starting at 0", kSender,
                   this);
        saved = 0;
    }
    // NextLocation goes to CurIndLocation + 1, so the index is set one short: saved 0 gives -1 and
    // moves to 0, saved 3 gives 2 and moves to 3.
    CurIndLocation = saved - 1;
    NextLocation();
    if (saved > 0) ShowPreviousCleared(saved - 1);
    // Must follow NextLocation, which sets the current location this reads.
    PlacePendulum();
}

void LocationsController::PlacePendulum() {
    Location* location = _curLocation.Get();
    if (!location) return;
    const RagrollPosition* marker = location->Object().FindInChildren<RagrollPosition>(true);
    if (!marker) return;
    if (auto* pendulum = platform::World::Current().FindFirst<PendulumRagroll>())
        pendulum->PlaceAt(marker->GetTransform().Position());
}

void LocationsController::CollectLocations() {
    _locationList = CollectLocationsAbove(*this, kSender, [](Location& aLocation) { aLocation.Initialize(); });
    _countLocations = static_cast<int>(_locationList.size());
}

// Brings back just the direct predecessor, without its targets: resuming at 3 shows location 2 and
// leaves 0 and 1 as they are.
void LocationsController::ShowPreviousCleared(int index) {
    Location* previous = GetLocationByIndex(index);
    if (!previous) return;
    previous->Object().SetActive(true);
    for (TargetMarker* marker : previous->Object().FindAllInChildren<TargetMarker>()) {
        marker->Object().SetActive(false);
        marker->Object().Destroy();
    }
}

Location* LocationsController::GetLocationByIndex(int aIndex) const {
    // Checked while still signed, since -1 cast to size_t would become a huge index.
    if (aIndex < 0 || aIndex >= static_cast<int>(_locationList.size())) return nullptr;
    return _locationList[static_cast<std::size_t>(aIndex)].Get();
}

void LocationsController::NextLocation() {
    // Drops the shot timer and win delay of the location being left; otherwise that timer could
    // fail the level during the next one.
    CancelDelays();
    const int next = CurIndLocation + 1;
    Location* location = GetLocationByIndex(next);
    if (!location) {
        A::Error("no location " + std::to_string(next) + " to move to", kSender, this);
        return;
    }
    _curLocation = location;
    location->Activate();
    _locationChanging = true;
    if (auto* path = ManagerControllers::GetController<IPathDrawing>()) path->SetAllowlDraw(false);

    LevelCamera* camera = _levelCamera.Get();
    CameraPosition* standpoint = location->Object().FindInChildren<CameraPosition>();
    if (!camera || !standpoint) {
        // An authoring error: say so and treat the location as reached, so the level goes on.
        A::Error(std::string(camera ? "no CameraPosition in " + location->Object().Name() : "no LevelCamera") +
                     "; the camera stays where it is",
                 kSender, this);
        LocationReached(next);
        return;
    }
    // An older move still running would compete with the new one for the same camera transform.
    _cameraMove.Kill();
    platform::Handle<LocationsController> self = this;
    _cameraMove = platform::MoveTo(camera->GetTransform(), standpoint->GetTransform().Position(), kCameraMoveDuration)
                      .SetEase(platform::Ease::InOutFlash)
                      .OnComplete([self, next] {
                          if (LocationsController* controller = self.Get()) controller->LocationReached(next);
                      });
}

void LocationsController::LocationReached(int index) {
    _locationChanging = false;
    // Deactivate does not stop the camera tween, so a move may end after the level is lost; the
    // index, drawing and core then stay untouched.
    if (!IsActive) return;
    CurIndLocation = index;
    if (auto* path = ManagerControllers::GetController<IPathDrawing>()) path->SetAllowlDraw(true);
    Location* location = GetLocationByIndex(index);
    if (!location) return;
    EventLocationReached.Raise(location);
    // A catapult level hands out the location's core once the camera stands there; a location
    // played by drawing gets none.
    if (auto* shoot = ManagerControllers::GetController<ShootController>())
        if (!location->Object().FindInChildren<ILocationBoard>(true)) shoot->Activate(&location->Object());
}

void LocationsController::LocationTargetsTaked(platform::Transform* /*aTraget*/) {
    _hasLocationTargetsTaked = true;
    After(WinDelay, [this] {
        if (!LevelOutcome::IsFailed()) LocationWin();
    });
}

void LocationsController::LocationWin() {
    if (CurIndLocation >= _countLocations - 1) {
        WinLevel();
        return;
    }
    After(0.0, [this] { NextLocation(); });
}

void LocationsController::TestTimeFailAflerShot() {
    _hasLocationTargetsTaked = false;
    // A win on the last location leaves this timer running, hence the check; on earlier ones
    // NextLocation cancels it.
    After(kShotFailDelay, [this] {
        if (!LevelOutcome::IsWon()) FailLevel();
    });
}

void LocationsController::OnTragetDownReached() {
    // A core that falls during WinDelay ends the location at once, and NextLocation cancels the
    // pending win so that no location is skipped. If the targets are taken but the camera is
    // already moving, or the level is won, the fall is ignored.
    if (!_locationChanging && _hasLocationTargetsTaked && !LevelOutcome::IsWon()) {
        if (CurIndLocation >= _countLocations - 1) {
            WinLevel();
        } else {
            NextLocation();
        }
        return;
    }
    if (_hasLocationTargetsTaked) return;
    FailLevel();
}

void LocationsController::WinLevel() {
    LevelOutcome::Win();
}

void LocationsController::FailLevel() {
    CancelDelays();
    LevelOutcome::Fail();
}

void LocationsController::Deactivate() {
    ActiveObject::Deactivate();
    CancelDelays();
}

} // namespace Corvane
