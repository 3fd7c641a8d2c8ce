#pragma once
// One stage of a level that the camera visits: the objects under it carrying a TargetMarker
// must be taken before the level moves on. While it listens it counts every target taken
// anywhere, so authored levels put each target under the location in which it can be taken.
#include <functional>
#include <vector>

#include "level/active/active_object.h"
#include "level/locations/target_marker.h"
#include "platform/flow/event.h"
#include "platform/scene/handle.h"

namespace Corvane {

class Location : public ActiveObject {
public:
    // Raised by each listening location for every target taken.
    static inline platform::Event<> EventTargetTaked;

    // Authored: hide the location's object after initialization.
    bool HideOnInit = true;

    int LocationIndex = 0;

    // Switches off authoring cameras inside it, collects its markers while shown, then shows or
    // hides itself.
    void Initialize() override;
    void SetIndex(int aInex) { LocationIndex = aInex; }
    // Shows it and starts counting its markers.
    void Activate() override;
    void OnTagretGeted(platform::Transform* target);
    // The first PendulumRagdoll marker under it, hidden ones included: where the catapult
    // stands; null without one.
    platform::Transform* GetPendulumRagdoll() const;

    int TargetsLeft() const { return _countOnLocation; }
    const std::vector<platform::Handle<TargetMarker>>& Targets() const { return _targetList; }

protected:
    void OnDestroyed() override;

private:
    int _countOnLocation = 0;
    std::vector<platform::Handle<TargetMarker>> _targetList;
};

// The locations among the children of the owner's grandparent, in order, each told its index
// (and handed to aEach, when given). Without a grandparent: an error from aSender, none.
std::vector<platform::Handle<Location>> CollectLocationsAbove(const platform::Component& aOwner, const char* aSender,
                                                              const std::function<void(Location&)>& aEach = {});

} // namespace Corvane
