/*
 * Keeps a list of stroke parents, in the order they were made, and hands the newest to the draw
 * controller, which lays its segments there. Activation subscribes to the location and stroke
 * events, and both end in CreateDrawParent. Since the last entry waits empty for the next stroke,
 * the entry before it holds the stroke just finished, and that is the one ClearLastDraw takes
 * apart over several timed steps.
 */
#include "mechanics/drawing/draw_parent_controller.h"

#include "level/active/manager_controllers.h"
#include "level/locations/location.h"
#include "level/locations/location_controller.h"
#include "level/locations/locations_controller.h"
#include "mechanics/drawing/draw_controller.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {
// One segment goes each time; the wait is shorter than a frame, so it is one frame.
constexpr double kClearStepDelay = 0.001;

// Children already destroyed can still be counted by ChildCount, so gone ones are skipped;
// otherwise the clearing would never see the parent as empty.
bool HasLiveChildren(const platform::SceneObject& object) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (!object.Child(i).IsGone()) return true;
    return false;
}

platform::SceneObject* LastLiveChild(const platform::SceneObject& object) {
    for (std::size_t i = object.ChildCount(); i > 0; --i)
        if (!object.Child(i - 1).IsGone()) return &object.Child(i - 1);
    return nullptr;
}
} // namespace

void DrawParentController::OnFirstFrame() {
    // A controller activated before its first frame is left alone, since a second Activate would
    // add the same handlers again and make two parents per event.
    if (!IsActive) Activate();
}

void DrawParentController::Activate() {
    ActiveObject::Activate();
    _locController = ManagerControllers::GetController<LocationController>();
    _drawController = ManagerControllers::GetController<DrawController>();
    // Levels whose camera moves on by taking targets tell of a ready location through the
    // targets' manager; levels moved on by camera movers through their own.
    if (LocationController* locations = _locController.Get()) {
        locations->EventNewLocationReady.Add(Life(), this, &DrawParentController::OnNewLocation);
    } else if (auto* targets = ManagerControllers::GetController<LocationsController>()) {
        _locationsController = targets;
        targets->EventLocationReached.Add(Life(), this, &DrawParentController::OnNewLocation);
    }
    if (DrawController* draw = _drawController.Get())
        draw->EventLineCreated.Add(Life(), this, &DrawParentController::CreateDrawParent);
}

Location* DrawParentController::CurrentLocation() const {
    // Asks in the same order as Activate. A null result is valid: CreateDrawParent then makes the
    // parent in the world itself, under no location.
    if (const LocationController* locations = _locController.Get()) return locations->CurLocation();
    if (const LocationsController* targets = _locationsController.Get()) return targets->CurLocation();
    return nullptr;
}

void DrawParentController::OnNewLocation(Location*) { CreateDrawParent(); }

void DrawParentController::CreateDrawParent() {
    const std::string name = "DrawParent_" + std::to_string(_indDrawParent);
    Location* location = CurrentLocation();
    platform::SceneObject& parent =
        location ? location->Object().CreateChild(name) : platform::World::Current().CreateObject(name);
    _listDrawParent.push_back(&parent.GetTransform());
    if (DrawController* draw = _drawController.Get()) draw->SetDrawParent(&parent.GetTransform());
}

void DrawParentController::ClearDraw(Location* aLocation, const std::string& /*aHow*/) {
    if (!aLocation) return;
    const int index = aLocation->LocationIndex;
    if (index < 0 || index >= static_cast<int>(_listDrawParent.size())) return;
    // Only the segments go. The parent and its list entry stay, so the positions of the other
    // parents do not shift.
    if (platform::Transform* parent = _listDrawParent[static_cast<std::size_t>(index)].Get()) {
        platform::SceneObject& object = parent->Object();
        for (std::size_t i = 0; i < object.ChildCount(); ++i) object.Child(i).Destroy();
    }
}

void DrawParentController::ClearLastDraw() {
    A::Log("DrawParentController ClearLastDraw _listDrawParent.Count=" + std::to_string(_listDrawParent.size()));
    // A single entry is the empty parent of the next stroke, so there is nothing finished to take
    // back.
    if (_listDrawParent.size() < 2) return;
    ClearDrawAnimtation(_listDrawParent[_listDrawParent.size() - 2]);
}

// Each call destroys the last live child and schedules itself again. A stroke of three segments
// takes three such calls, and the fourth finds none left and goes on to remove the list entry. The
// handle is resolved anew each time, so a parent destroyed during a wait reads as null and also
// goes straight to the end.
void DrawParentController::ClearDrawAnimtation(platform::Handle<platform::Transform> aDraw) {
    platform::Transform* draw = aDraw.Get();
    if (draw && HasLiveChildren(draw->Object())) {
        LastLiveChild(draw->Object())->Destroy();
        After(kClearStepDelay, [this, aDraw] { ClearDrawAnimtation(aDraw); });
        return;
    }
    A::Log("DrawParentController ClearDrawAnimtation aDraw=" + (draw ? draw->Object().Name() : std::string("null")) +
           "_listDrawParent.Count=" + std::to_string(_listDrawParent.size()));
    if (_listDrawParent.size() < 2) return;
    const std::size_t second = _listDrawParent.size() - 2;
    if (platform::Transform* entry = _listDrawParent[second].Get()) entry->Object().Destroy();
    // The empty parent moves up but stays last: entries A, B become just B, and the draw
    // controller's current parent is unaffected.
    _listDrawParent.erase(_listDrawParent.begin() + static_cast<std::ptrdiff_t>(second));
}

} // namespace Corvane
