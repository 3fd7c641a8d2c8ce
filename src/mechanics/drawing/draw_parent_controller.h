#pragma once
// Gives every stroke a parent object of its own under the current location ("DrawParent_0"),
// so the last stroke, or the strokes of a location, can be removed again. A new parent is made
// when a location becomes ready and after every finished stroke: the newest parent is always
// the empty one of the next stroke.
#include <string>
#include <vector>

#include "level/active/active_object.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"
#include "level/active/i_draw_clearer.h"

namespace Corvane {

class DrawController;
class Location;
class LocationController;
class LocationsController;

class DrawParentController : public ActiveObject, public IDrawClearer {
public:
    void Activate() override;
    // Destroys every child of the draw parent at list position location.LocationIndex; the tag
    // names the caller and changes nothing.
    void ClearDraw(Location* aLocation, const std::string& aHow) override;
    // Removes the last finished stroke from its end, one segment a frame.
    void ClearLastDraw() override;

    const std::vector<platform::Handle<platform::Transform>>& DrawParents() const { return _listDrawParent; }

protected:
    void OnFirstFrame() override;

private:
    void CreateDrawParent();
    void OnNewLocation(Location* aLocation);
    void ClearDrawAnimtation(platform::Handle<platform::Transform> aDraw);
    Location* CurrentLocation() const;

    platform::Handle<LocationController> _locController;
    platform::Handle<LocationsController> _locationsController;
    platform::Handle<DrawController> _drawController;
    std::vector<platform::Handle<platform::Transform>> _listDrawParent;
    int _indDrawParent = 0;
};

} // namespace Corvane
