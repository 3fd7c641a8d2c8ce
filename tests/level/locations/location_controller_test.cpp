// The location manager of line-drawing levels and the per-location actions: locations change
// when a location's change mover ends, and authored calls and clean-ups run on mover events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/camera/camera_mover.h"
#include "level/locations/location_action_controller.h"
#include "level/locations/location_controller.h"
#include "level/locations/locations_fixture.h"
#include "platform/data/data_files.h"
#include "platform/data/resources.h"
#include "platform/log/capture.h"
#include "platform/scene/type_registry.h"
#include "support/temp_assets.h"

namespace {

using namespace Corvane;
using level_test::LocationsLevel;

class LocationControllerTest : public LocationsLevel {
protected:
    LocationControllerTest() { MainCamera({0, 5, -10}); }

    // A camera mover inside the location; only movers with LocationChange change locations.
    CameraMover& AddMover(Location& location, bool locationChange, const std::string& name = "Mover") {
        // Each mover becomes a new child of the location, so the order of the calls is also the
        // order in the hierarchy, which decides between several change movers.
        CameraMover& mover = Make(name, &location.Object()).Add<CameraMover>();
        mover.LocationChange = locationChange;
        mover.YCamPosition = 0.0f;
        // Half a second is short enough for the tests' one-second runs to see a move through to
        // its end.
        mover.Duration = 0.5f;
        return mover;
    }
};

TEST_F(LocationControllerTest, TheChangeMoverOfTheCurrentLocationMovesTheLevelOn) {
    Location& first = AddLocation(0, 0, false);
    Location& second = AddLocation(0, 0, false);
    CameraMover& change = AddMover(first, true, "Change");
    CameraMover& other = AddMover(first, false, "NotAChange");
    auto& controller = AddManager<LocationController>();
    std::vector<std::string> heard;
    // The listeners are added before Activate, because the first two expected entries belong to
    // the manager's start and would otherwise be missed.
    controller.EventLocationsInitialized.Add([&] { heard.push_back("initialized"); });
    controller.EventNewLocationReady.Add([&](Location* l) { heard.push_back("ready " + std::to_string(l->LocationIndex)); });
    controller.EventStartChangeLocation.Add(
        [&](Location* l) { heard.push_back("leaving " + std::to_string(l->LocationIndex)); });

    platform::console::LogCapture log;
    controller.Activate();
    EXPECT_EQ(controller.CurLocation(), &first);
    EXPECT_EQ(controller.IndCurLocation, 0);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().message.find("LocationController ChangeLocation IndCurLocation=0"), std::string::npos);

    // This mover belongs to the current location as well and runs to its end, so what is tested is
    // the flag and not the place.
    other.Activate();
    Seconds(1.0);
    EXPECT_EQ(controller.CurLocation(), &first) << "a mover without LocationChange changes nothing";

    change.Activate();
    Seconds(1.0);
    EXPECT_EQ(controller.CurLocation(), &second);
    // The order is part of the check: the old location is announced as left before the new one is
    // announced as ready.
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "ready 0", "leaving 0", "ready 1"}));
}

TEST_F(LocationControllerTest, TheLastMoverWithLocationChangeInHierarchyOrderWins) {
    Location& first = AddLocation(0, 0, false);
    AddLocation(0, 0, false);
    CameraMover& earlier = AddMover(first, true, "Earlier");
    CameraMover& later = AddMover(first, true, "Later");
    auto& controller = AddManager<LocationController>();
    controller.Activate();
    // The earlier mover gets a full second for its 0.5 s move, so its end has passed when the
    // index is still found at 0.
    earlier.Activate();
    Seconds(1.0);
    EXPECT_EQ(controller.IndCurLocation, 0);
    later.Activate();
    Seconds(1.0);
    EXPECT_EQ(controller.IndCurLocation, 1);
}

// The actions sit on the second location and follow that location's own change mover. Its previous
// location is switched off at one event and its own objects later, which is why each location gets
// a left-over mover of its own.
TEST_F(LocationControllerTest, ActionsRunOnTheirEventsAndSwitchOffWhatIsLeft) {
    Location& first = AddLocation(0, 0, false);
    Location& second = AddLocation(0, 0, false);
    CameraMover& firstLeftOver = AddMover(first, false, "FirstLeftOver");
    CameraMover& secondLeftOver = AddMover(second, false, "SecondLeftOver");
    CameraMover& change = AddMover(second, true, "Change");
    CameraMover& called = Make("Called").Add<CameraMover>();
    called.Enable = false;

    auto& actions = second.Object().Add<LocationActionController>();
    actions.DeactivateCurrentAll = true;
    // The previous location is cleaned up at HalfMove while the authored call below waits for
    // EndMove; two different events let the test see them happen apart.
    actions.cameraEventForLast = CameraEventId::HalfMove;
    ActionItem onEnd;
    onEnd.cameraEventId = CameraEventId::EndMove;
    const auto* type = platform::TypeRegistry::Global().Find<CameraMover>();
    // The method is bound by its name through the type registry. Add reports whether that worked,
    // and the test stops here if it did not.
    ASSERT_TRUE(onEnd.objectCall.Add(&called.Object(), *type, "Activate"));
    // The list receives a copy of onEnd, so the item has to be filled in completely before this
    // line.
    actions.ListActionsItems = {onEnd};
    auto& controller = AddManager<LocationController>();
    controller.Activate();
    // The flag is set directly and Activate is not called: the test only needs movers that count
    // as active and can be switched off.
    for (CameraMover* mover : {&firstLeftOver, &secondLeftOver}) mover->IsActive = true;
    Frames(1);  // the action controller's first frame: it finds its change mover

    change.Activate();
    // The move lasts 0.5 s, so its middle is at 0.25 s. After 0.3 s HalfMove has happened and
    // EndMove has not; the further 0.5 s reaches 0.8 s, past the end.
    Seconds(0.3);
    EXPECT_FALSE(firstLeftOver.IsActive) << "the previous location is switched off at HalfMove";
    EXPECT_TRUE(secondLeftOver.IsActive);
    EXPECT_FALSE(called.IsActive);
    Seconds(0.5);
    EXPECT_TRUE(called.IsActive) << "the authored call ran at EndMove";
    EXPECT_FALSE(secondLeftOver.IsActive) << "DeactivateCurrentAll";
    EXPECT_FALSE(second.IsActive) << "the location itself is one of its active objects";
}

// Checks that the enum values, the nested list and the bound call all survive being read from a
// file, with no manager or world involved.
TEST_F(LocationControllerTest, ActionListsAreReadFromLevelFiles) {
    test_support::TempAssets assets;
    // The call on object 1 targets object 2, which comes later in the file, so the reference can
    // be resolved only once both objects exist.
    assets.Write("scenes/Actions.json", R"({"format": 1, "objects": [
      {"id": 1, "name": "Location", "components": [{"type": "Location"},
        {"type": "LocationActionController", "cameraEventForLast": "EndMove", "ListActionsItems": [
          {"cameraEventId": "HalfMove",
           "objectCall": [{"target": {"object": 2}, "component": "CameraMover", "method": "Activate"}]}]}]},
      {"id": 2, "name": "Called", "components": [{"type": "CameraMover", "Enable": false}]}]})");
    platform::Resources resources(assets.Root());
    auto objects = platform::ReadSceneFile(resources, "scenes/Actions.json");
    ASSERT_EQ(objects.size(), 2u);
    auto* actions = objects[0]->Get<LocationActionController>();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->cameraEventForLast, CameraEventId::EndMove);
    ASSERT_EQ(actions->ListActionsItems.size(), 1u);
    EXPECT_EQ(actions->ListActionsItems[0].cameraEventId, CameraEventId::HalfMove);
    auto* called = objects[1]->Get<CameraMover>();
    // The call is made by hand, with no mover event, so a true flag shows that the file's target,
    // component and method names led to the right object.
    actions->ListActionsItems[0].objectCall.Invoke();
    EXPECT_TRUE(called->IsActive);
}

} // namespace
