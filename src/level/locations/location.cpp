/*
 * Runs one stage of a level: it collects the target markers, counts down as targets are taken and
 * tells the LocationsController when none are left. Initialize has to run before Activate, which
 * takes its count from the list filled there. A separate helper gathers a level's locations and
 * numbers them.
 */
#include "level/locations/location.h"

#include "level/active/manager_controllers.h"
#include "level/locations/locations_controller.h"
#include "level/tutorials/hint.h"
#include "mechanics/ropes/rope_markers.h"
#include "platform/render/components/camera_component.h"
#include "platform/scene/scene_object.h"
#include "shell/log/log.h"

namespace Corvane {

void Location::Initialize() {
    ActiveObject::Initialize();
    // Cameras inside a location are for authoring only and never render.
    if (auto* camera = Object().FindInChildren<platform::CameraComponent>(true)) camera->SetEnabled(false);
    // Markers are collected while the location is shown, so only the active ones count.
    Object().SetActive(true);
    // Cleared first, so initializing again does not list a marker twice.
    _targetList.clear();
    for (TargetMarker* marker : Object().FindAllInChildren<TargetMarker>()) _targetList.emplace_back(marker);
    Object().SetActive(!HideOnInit);
}

void Location::Activate() {
    ActiveObject::Activate();
    Object().SetActive(true);
    if (Hint* hint = Object().FindInChildren<Hint>()) hint->Activate();
    _countOnLocation = static_cast<int>(_targetList.size());
    TargetMarker::EventGeted.Add(Life(), this, &Location::OnTagretGeted);
}

// Each raise of the shared event counts, whichever marker it came from. With three markers the
// count goes 2, 1, 0 and the third report completes the location; one without markers goes to -1
// and completes on the first.
void Location::OnTagretGeted(platform::Transform* target) {
    _countOnLocation -= 1;
    if (_countOnLocation <= 0) {
        // Stops listening before reporting, so targets taken while the controller reacts cannot
        // complete this location again.
        TargetMarker::EventGeted.Remove(this, &Location::OnTagretGeted);
        if (auto* controller = ManagerControllers::GetController<LocationsController>())
            controller->LocationTargetsTaked(target);
    }
    // Raised for the last target too, after the controller has been told.
    EventTargetTaked.Raise();
}

platform::Transform* Location::GetPendulumRagdoll() const {
    PendulumRagdoll* marker = Object().FindInChildren<PendulumRagdoll>(true);
    return marker ? &marker->GetTransform() : nullptr;
}

void Location::OnDestroyed() { TargetMarker::EventGeted.Remove(this, &Location::OnTagretGeted); }

std::vector<platform::Handle<Location>> CollectLocationsAbove(const platform::Component& aOwner, const char* aSender,
                                                              const std::function<void(Location&)>& aEach) {
    std::vector<platform::Handle<Location>> locations;
    platform::SceneObject* parent = aOwner.Object().Parent();
    platform::SceneObject* holder = parent ? parent->Parent() : nullptr;
    if (!holder) {
        A::Error("must sit two levels below the object holding the locations", aSender, &aOwner);
        return locations;
    }
    for (std::size_t i = 0; i < holder->ChildCount(); ++i) {
        Location* location = holder->Child(i).Get<Location>();
        // Children without a Location take no index: a location, a plain object and a location are
        // numbered 0 and 1. The index is set before aEach runs, so the callback can rely on it.
        if (!location) continue;
        location->SetIndex(static_cast<int>(locations.size()));
        if (aEach) aEach(*location);
        locations.emplace_back(location);
    }
    return locations;
}

} // namespace Corvane
