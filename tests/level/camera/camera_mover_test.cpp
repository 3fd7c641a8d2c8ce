// Camera movers: when the start, half-way and end events come, what the move does to the main
// camera, and the lists it works through.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "level/camera/camera_mover.h"
#include "level/level_scene_fixture.h"

namespace {

using namespace Corvane;

using level_test::LevelScene;
using platform::Vector3;

// Fixture for a mover that targets the main camera, which starts at (2, 5, -10). An untouched
// camera therefore has y = 5, the value the tests look for when no move should happen.
class CameraMoverTest : public LevelScene {
protected:
    CameraMoverTest() : camera(MainCamera({2, 5, -10})), mover(Make("Mover").Add<CameraMover>()) {
        mover.EventMove.Add([this](CameraEventId id) { events.emplace_back(id, Now()); });
    }

    platform::SceneObject& camera;
    CameraMover& mover;
    // Each event is kept with the time it arrived, so a test can check the order and the moment
    // together.
    std::vector<std::pair<CameraEventId, double>> events;
};

// With a pause of 0.5 s and a duration of 2 s, the move starts at 0.5, is half done at 0.5 + 1.0 =
// 1.5 and ends at 2.5. Running 3 s leaves half a second in which a surplus event would show up in
// the count.
TEST_F(CameraMoverTest, StartHalfAndEndComeAfterThePauseAndAtHalfAndFullDuration) {
    mover.YCamPosition = 1.0f;
    mover.Duration = 2.0f;
    mover.PauseOnStart = 0.5f;
    const double start = Now();
    mover.Activate();
    EXPECT_TRUE(mover.IsActive);
    Seconds(3.0);

    // Stops the test here on a wrong count, because the checks below index the list directly.
    ASSERT_EQ(events.size(), 3u);
    // Events can only come on a frame, so each may be up to 1/60 s off its exact time; the 1e-6
    // covers rounding.
    const double frame = 1.0 / 60.0;
    EXPECT_EQ(events[0].first, CameraEventId::StartMove);
    EXPECT_NEAR(events[0].second - start, 0.5, frame + 1e-6);
    EXPECT_EQ(events[1].first, CameraEventId::HalfMove);
    EXPECT_NEAR(events[1].second - start, 1.5, frame + 1e-6);
    EXPECT_EQ(events[2].first, CameraEventId::EndMove);
    EXPECT_NEAR(events[2].second - start, 2.5, frame + 1e-6);

    const Vector3 at = camera.GetTransform().Position();
    EXPECT_FLOAT_EQ(at.x, 2.0f) << "only the height changes";
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    EXPECT_FLOAT_EQ(at.z, -10.0f);
}

// Activation still sets IsActive on a mover that is off, but it sends no event and leaves the
// camera at y = 5.
TEST_F(CameraMoverTest, AMoverThatIsOffOnlyTakesItsActiveFlag) {
    struct Case {
        const char* name;
        float height;
        bool enable;
    };
    // NaN needs its own case because every ordered comparison with it is false: a plain "below
    // zero" test would let it through.
    const Case cases[] = {
        {"negative height", -1.0f, true},
        {"height not a number", std::numeric_limits<float>::quiet_NaN(), true},
        {"disabled", 3.0f, false},
    };
    // One mover serves all cases, so the events and the flag are reset each time. Without that,
    // IsActive left true by the previous case would satisfy the check on its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        mover.IsActive = false;
        mover.YCamPosition = c.height;
        mover.Enable = c.enable;
        mover.Activate();
        Seconds(1.5);
        EXPECT_TRUE(mover.IsActive);
        EXPECT_TRUE(events.empty());
        EXPECT_FLOAT_EQ(camera.GetTransform().Position().y, 5.0f);
    }
}

TEST_F(CameraMoverTest, ListsAreWorkedThroughAtStartAndEndSkippingDestroyedEntries) {
    auto& offAtStart = Make("OffAtStart").Add<CameraMover>();
    auto& offAtEnd = Make("OffAtEnd").Add<CameraMover>();
    auto& gone = Make("Gone").Add<CameraMover>();
    platform::SceneObject& hidden = Make("Hidden");
    offAtStart.IsActive = offAtEnd.IsActive = true;
    // The destroyed entry stands before a live one here, so a walk that stopped at it would leave
    // offAtStart active. In the end list it comes last, and the objects to hide must still be
    // handled after it.
    mover.DeactivateOnStart = {&gone, &offAtStart};
    mover.DeactivateOnEnd = {&offAtEnd, &gone};
    mover.HideObjectsOnEnd = {&hidden};
    // Destroyed only after the lists were filled, so they really hold an entry whose object is
    // gone.
    gone.Object().Destroy();
    mover.YCamPosition = 2.0f;
    mover.Duration = 1.0f;

    mover.Activate();
    // Two frames are enough for the start list but far short of the 1 s duration, so the end lists
    // must still be untouched.
    Frames(2);
    EXPECT_FALSE(offAtStart.IsActive);
    EXPECT_TRUE(offAtEnd.IsActive);
    EXPECT_TRUE(hidden.ActiveSelf());
    Seconds(1.1);
    EXPECT_FALSE(offAtEnd.IsActive);
    EXPECT_FALSE(hidden.ActiveSelf());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().first, CameraEventId::EndMove);
}

// The mover goes inactive at 0.25 s, half way through its 0.5 s pause, so not even the start event
// may come. The 2 s that follow reach well past the time the move would have begun.
TEST_F(CameraMoverTest, DeactivatingTheMoverDuringItsPauseStopsTheMove) {
    mover.YCamPosition = 1.0f;
    mover.PauseOnStart = 0.5f;
    mover.Activate();
    Seconds(0.25);
    mover.Object().SetActive(false);
    Seconds(2.0);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(camera.GetTransform().Position().y, 5.0f);
}

// At 0.25 s of a 1 s move only the start event has come; the half-way one is due at 0.5 s. After
// Destroy the test reads only its own list and no longer touches the mover.
TEST_F(CameraMoverTest, AMoverDestroyedWhileTheCameraMovesRaisesNothingMore) {
    mover.YCamPosition = 1.0f;
    mover.Duration = 1.0f;
    mover.Activate();
    Seconds(0.25);
    ASSERT_EQ(events.size(), 1u);
    mover.Object().Destroy();
    Seconds(1.5);
    EXPECT_EQ(events.size(), 1u);
}

} // namespace
