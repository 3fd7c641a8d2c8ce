// The location manager of target levels: the walk from location to location with target
// counting and the win delay, the shot timers, falling cores, and the restart at a saved
// location.
#include <gtest/gtest.h>

#include "level/locations/locations_controller.h"
#include "level/locations/locations_fixture.h"
#include "platform/log/capture.h"

namespace {

using namespace Corvane;
using level_test::LocationsLevel;
using platform::Vector3;

class LocationsControllerTest : public LocationsLevel {
protected:
    // Three locations side by side; the first has three targets, the others two.
    void Build() {
        // The locations stand at x 0, 20 and 40, and their order here is the index used in
        // locations and targets. The manager is added last, when they all exist.
        AddLocation(0, 3);
        AddLocation(20, 2);
        AddLocation(40, 2);
        controller = &AddManager<LocationsController>();
    }

    // A camera move takes about one second, so 1.1 s is enough to arrive. Build, or a test's own
    // set-up, must have set controller before this is called.
    void StartAndArrive() {
        controller->Activate();
        Seconds(1.1);
    }

    LocationsController* controller = nullptr;
};

TEST_F(LocationsControllerTest, ActivationIndexesTheLocationsAndMovesTheCameraToTheFirst) {
    AddLocation(0, 1);
    // A child of the holder without a Location component must be skipped: three children give a
    // count of two.
    Make("NotALocation", holder);
    platform::SceneObject& authoring = Make("AuthoringCamera", &AddLocation(20, 1).Object());
    // The camera's object is inactive, so the check below also covers cameras that a search
    // through active objects alone would miss.
    authoring.SetActive(false);
    auto& authoringCamera = authoring.Add<platform::CameraComponent>();
    controller = &AddManager<LocationsController>();

    controller->Activate();
    ASSERT_EQ(controller->LocationCount(), 2);
    EXPECT_EQ(locations[0]->LocationIndex, 0);
    EXPECT_EQ(locations[1]->LocationIndex, 1);
    EXPECT_FALSE(authoringCamera.Enabled()) << "cameras inside locations never render";
    EXPECT_TRUE(locations[0]->Object().ActiveSelf()) << "the current location is shown";
    EXPECT_FALSE(locations[1]->Object().ActiveSelf()) << "HideOnInit";
    EXPECT_EQ(controller->CurLocation(), locations[0]);
    // CurLocation changes when the move starts and CurIndLocation when it ends, so during the
    // first move there is a location but still no index.
    EXPECT_EQ(controller->CurIndLocation, -1) << "not arrived yet";
    EXPECT_TRUE(controller->IsLocationChanging());

    Seconds(0.5);
    EXPECT_NEAR(RigAt().z, -10.0f, 1e-5f);
    // The rig rises to y 1 in about a second. One frame of an even move is 1/60, about 0.017,
    // which the tolerance of 0.02 allows for.
    EXPECT_NEAR(RigAt().y, 0.5f, 0.02f) << "half way after half a second";
    Seconds(0.6);
    EXPECT_EQ(RigAt(), (Vector3{0, 1, -10}));
    EXPECT_EQ(controller->CurIndLocation, 0);
    EXPECT_FALSE(controller->IsLocationChanging());
}

TEST_F(LocationsControllerTest, TheLastTargetStartsTheWinDelayAndTheNextLocationFollows) {
    Build();
    StartAndArrive();
    Take(targets[0][0]);
    Take(targets[0][1]);
    EXPECT_EQ(locations[0]->TargetsLeft(), 1);
    // Two seconds is well over the 0.8 s win delay, so a win counted too early would have moved
    // the level on by now.
    Seconds(2.0);
    EXPECT_EQ(controller->CurLocation(), locations[0]) << "two of three targets do not win";

    Take(targets[0][2]);
    const double taken = Now();
    int frames = 0;
    // Stepping single frames finds the exact frame of the change. The limit of 120 turns a change
    // that never comes into a failed assertion and not an endless loop.
    while (controller->CurLocation() == locations[0] && frames < 120) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(controller->CurLocation(), locations[1]);
    // 0.8 s ends in the delay pass of frame 48; the change is the 0 s call made there, run in
    // the next frame.
    EXPECT_NEAR(Now() - taken, 0.8 + 1.0 / 60.0, 1e-6);
    EXPECT_TRUE(locations[1]->Object().ActiveSelf());
    Seconds(1.05);
    EXPECT_EQ(controller->CurIndLocation, 1);
    EXPECT_EQ(RigAt(), (Vector3{20, 1, -10}));
    EXPECT_TRUE(locations[0]->Object().ActiveSelf()) << "passed locations stay visible";
}

TEST_F(LocationsControllerTest, ALocationCountsEveryTargetTakenWhileItListensAndThenStops) {
    // A location with no targets is not won on arrival: it still listens, and the first target
    // taken anywhere completes it.
    AddLocation(0, 0);
    AddLocation(20, 2);
    controller = &AddManager<LocationsController>();
    int counted = 0;
    Location::EventTargetTaked.Add(controller->Life(), [&] { ++counted; });
    StartAndArrive();
    EXPECT_EQ(locations[0]->TargetsLeft(), 0);

    Take(targets[1][0]);  // a target of another location counts all the same
    EXPECT_EQ(counted, 1);
    Take(targets[1][1]);
    EXPECT_EQ(counted, 1) << "a won location stops listening";
    // The win delay and its extra frame take about 0.82 s, so 0.9 s is just long enough to see the
    // change.
    Seconds(0.9);
    EXPECT_EQ(controller->CurLocation(), locations[1]);
}

struct ShotCase {
    // The name becomes the suffix of the test's name. A takeLastAfter that is not negative must
    // lie between 3 and 5.95, because the test has already run 3 s when it uses the value and
    // subtracts it from 5.95 afterwards.
    const char* name;
    double takeLastAfter;  // seconds after the first shot; negative: never
    bool movesOn;
};

class ShotTimerTest : public LocationsControllerTest, public ::testing::WithParamInterface<ShotCase> {
protected:
    // Counts the failures written to the log, since the controller's IsActive flag looks the same
    // after one failure as after two.
    int FailLines(const platform::console::LogCapture& log) const {
        int fails = 0;
        for (const auto& line : log.Lines()) fails += line.message.find("LevelFailController indLocation") != std::string::npos;
        return fails;
    }
};

// Two shots 3 s apart; the location's last target is taken at some point or never.
TEST_P(ShotTimerTest, TheFirstShotsTimerDecides) {
    const ShotCase& c = GetParam();
    Build();
    StartAndArrive();
    // Two of the three targets go first, so that a single later take decides the location.
    Take(targets[0][0]);
    Take(targets[0][1]);
    platform::console::LogCapture log;
    controller->TestTimeFailAflerShot();
    Seconds(3.0);
    // The first shot's timer is due at 6 s and this one at 9 s, both counted from the first shot.
    controller->TestTimeFailAflerShot();  // later shots do not cancel earlier timers
    if (c.takeLastAfter >= 0) {
        // For 5.5 this runs 2.5 s, takes the target, then runs 0.45 s to 5.95 s; the last 0.1 s
        // crosses the 6 s mark. The win delay would end only at about 6.3 s, so the fail comes
        // first.
        Seconds(c.takeLastAfter - 3.0);
        Take(targets[0][2]);
        Seconds(5.95 - c.takeLastAfter);
        EXPECT_FALSE(fail->IsActive) << "not before 6 s";
        Seconds(0.1);
    } else {
        Seconds(2.95);
        EXPECT_FALSE(fail->IsActive) << "not before 6 s";
        Seconds(0.1);
    }
    EXPECT_EQ(fail->IsActive, !c.movesOn) << "the fail comes 6 s after the first shot";
    // This carries the clock to 10.05 s, past the second timer at 9 s, so a timer left running
    // would show up as an extra failure line.
    Seconds(4.0);
    EXPECT_EQ(controller->CurLocation(), c.movesOn ? locations[1] : locations[0]);
    EXPECT_EQ(FailLines(log), c.movesOn ? 0 : 1) << "the fail cancels the later shot's timer";
    EXPECT_FALSE(win->IsActive);
}

INSTANTIATE_TEST_SUITE_P(Shots, ShotTimerTest,
                         ::testing::Values(ShotCase{"WonInTime", 3.0, true},
                                           // the fail at 6 s comes before the 0.8 s win delay ends
                                           ShotCase{"LastTargetAt5_5s", 5.5, false},
                                           ShotCase{"NeverWon", -1.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// One fall and its expected result. When fails and wins are both false, the level is expected to
// move on to the next location.
struct FallCase {
    const char* name;
    int location;      // where the camera stands
    bool targetsTaken;  // before the core falls
    bool fails;
    bool wins;
};

class CoreFallTest : public LocationsControllerTest, public ::testing::WithParamInterface<FallCase> {};

// The shot core falls below the screen's lower edge.
TEST_P(CoreFallTest, ItFailsOrAdvancesAtOnce) {
    const FallCase& c = GetParam();
    // The saved location must be written before the manager is activated, since that is when the
    // starting place is chosen. Location 0 is the normal start and needs no save.
    if (c.location > 0) SaveLocation(c.location);
    Build();
    StartAndArrive();
    ASSERT_EQ(controller->CurIndLocation, c.location);
    // Starts the 6 s timer, so that the checks at the end can tell whether moving on really
    // cancelled it.
    controller->TestTimeFailAflerShot();
    if (c.targetsTaken)
        for (const auto& target : targets[static_cast<std::size_t>(c.location)]) Take(target);
    // No frame runs between the last take and this call, so the win delay is still pending and the
    // result must come from the fall itself.
    controller->OnTragetDownReached();
    EXPECT_EQ(fail->IsActive, c.fails);
    EXPECT_EQ(win->IsActive, c.wins) << "no waiting for the win delay";
    if (!c.fails && !c.wins) {
        EXPECT_EQ(controller->CurLocation(), locations[static_cast<std::size_t>(c.location) + 1]);
        // The new location still has its targets, so a fall handled now would fail the level.
        controller->OnTragetDownReached();  // while the camera moves: nothing
        // Two seconds covers both the camera's move and the 0.8 s win delay; if that delay were
        // still alive, it would advance the level a second time.
        Seconds(2.0);
        EXPECT_EQ(controller->CurIndLocation, c.location + 1) << "the cancelled win delay does not move on again";
        EXPECT_FALSE(fail->IsActive) << "the move cancelled the shot's timer";
        // Together with the 2 s above this makes 7 s since the shot, beyond the 6 s at which its
        // timer would have failed the level.
        Seconds(5.0);
        EXPECT_FALSE(fail->IsActive);
    }
}

// Build makes three locations, so index 2 is the last: with its targets taken there is nowhere to
// move on to, and the fall wins the level.
INSTANTIATE_TEST_SUITE_P(Falls, CoreFallTest,
                         ::testing::Values(FallCase{"TargetsLeft", 0, false, true, false},
                                           FallCase{"AllTaken", 0, true, false, false},
                                           FallCase{"AllTakenAtTheLast", 2, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocationsControllerTest, TheLastLocationIsWonAfterTheWinDelay) {
    SaveLocation(2);
    Build();
    StartAndArrive();
    for (const auto& target : targets[2]) Take(target);
    // The checks at 0.75 s and 0.85 s lie on either side of the 0.8 s delay and the extra frame
    // that follows it.
    Seconds(0.75);
    EXPECT_FALSE(win->IsActive);
    Seconds(0.1);
    EXPECT_TRUE(win->IsActive);
    // The test itself saved 2 at the start, so reading 0 here shows that winning reset it.
    EXPECT_EQ(Corvane::SaveBoxLoader::Load().indLocation, 0) << "a won level resumes nowhere";
}

TEST_F(LocationsControllerTest, AFailDuringTheWinDelayKeepsTheLevelLost) {
    SaveLocation(2);
    Build();
    StartAndArrive();
    for (const auto& target : targets[2]) Take(target);
    // The fail comes while the win delay is still running. The second that follows outlasts the
    // delay, so a win that ignored the fail would show.
    fail->Activate();
    Seconds(1.0);
    EXPECT_FALSE(win->IsActive);
    EXPECT_EQ(Corvane::SaveBoxLoader::Load().indLocation, 2) << "the restart resumes here";
}

TEST_F(LocationsControllerTest, ARestartResumesAtTheSavedLocationWithThePreviousOneCleared) {
    SaveLocation(2);
    camera->StartPos = {-5, 3, -10};
    // The rig is moved along with StartPos so that both agree on where the camera is before the
    // manager starts.
    rig->GetTransform().SetPosition(camera->StartPos);
    Build();
    StartAndArrive();
    EXPECT_EQ(controller->CurIndLocation, 2);
    EXPECT_EQ(RigAt(), (Vector3{40, 1, -10}));
    EXPECT_TRUE(locations[1]->Object().ActiveSelf()) << "the location the camera came from is shown";
    // The stored targets are handles that turn false once their object is gone, so they can still
    // be tested after the manager has removed the objects.
    for (const auto& target : targets[1]) EXPECT_FALSE(target) << "its targets are gone";
    EXPECT_FALSE(locations[0]->Object().ActiveSelf()) << "the first keeps what HideOnInit gave it";
    EXPECT_EQ(locations[2]->TargetsLeft(), 2);
}

// Build gives indexes 0 to 2, so 7 is out of range. The log capture starts before activation,
// where the saved index is read, and expects a single warning.
TEST_F(LocationsControllerTest, ASavedLocationOutsideTheLevelStartsAtTheFirst) {
    SaveLocation(7);
    Build();
    platform::console::LogCapture log;
    StartAndArrive();
    EXPECT_EQ(controller->CurIndLocation, 0);
    EXPECT_EQ(log.Messages(platform::LogKind::Warning).size(), 1u);
}

TEST_F(LocationsControllerTest, DeactivatedDuringAMoveItKeepsTheLocationBefore) {
    Build();
    StartAndArrive();
    for (const auto& target : targets[0]) Take(target);
    // The change comes about 0.82 s after the last take, so at 0.9 s the camera has only just set
    // off when the manager is deactivated.
    Seconds(0.9);
    ASSERT_EQ(controller->CurLocation(), locations[1]);
    controller->Deactivate();
    Seconds(1.2);
    EXPECT_EQ(RigAt(), (Vector3{20, 1, -10})) << "the move runs on";
    // The index is updated by the manager on arrival. Deactivated before that, it stays at the
    // location left behind, even though the camera itself completes the move.
    EXPECT_EQ(controller->CurIndLocation, 0);
    EXPECT_FALSE(controller->IsLocationChanging());
}

} // namespace
