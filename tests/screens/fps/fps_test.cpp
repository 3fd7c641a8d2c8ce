/*
 * Tests the frame-rate smoothing, the monitor that averages samples and raises an event on a low
 * rate, and the overlay that shows them. The monitor is static, so both fixtures reset it before
 * and after each test to keep state from leaking. The first fixture feeds it made-up frames with
 * no game or view; the second lets a started game drive it, or calls it directly with a view in
 * place. Each frame passes its length, the game time and a separate clock value, from which the
 * overlay's hours, minutes and seconds are taken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "../toolkit/screen_fixture.h"
#include "platform/input/input.h"
#include "platform/log/capture.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "screens/fps/fps_monitor.h"
#include "screens/fps/fps_monitor_view.h"
#include "screens/fps/kiv_fps_counter.h"

namespace {

using Corvane::FpsMonitor;
using platform::LogKind;
using platform::console::LogCapture;

class FpsMonitorTest : public testing::Test {
protected:
    FpsMonitorTest() { FpsMonitor::Reset(); }
    ~FpsMonitorTest() override { FpsMonitor::Reset(); }

    // Steady frames at a rate for a number of game seconds; returns the averages raised.
    std::vector<float> RunAt(float aFps, float aSeconds) {
        std::vector<float> raised;
        // The handler holds a reference to the local vector, so it has to be removed before this
        // method returns.
        auto subscription = FpsMonitor::EventCriticalFpsReached().Add([&](float aAverage) { raised.push_back(aAverage); });
        const float dt = 1.0f / aFps;
        // The product is cut to whole frames: 30 fps for 16 s is 480 frames.
        const int frames = static_cast<int>(aSeconds * aFps);
        for (int i = 0; i < frames; ++i) {
            time += dt;
            FpsMonitor::Execute(dt, time, time);
        }
        FpsMonitor::EventCriticalFpsReached().Remove(subscription);
        return raised;
    }

    // Runs on across RunAt calls within a test, so the monitor sees time move forward and can
    // carry samples from one run into the next.
    double time = 0.0;
};

// The first 100 ms frame adds a tenth to a start of 0, so the counter holds 10 ms and reads 100
// fps. After 300 frames of 50 ms the old value's share is 0.9^300, practically nothing, which
// leaves 50 ms, or 20 fps.
TEST(KivFpsCounterTest, SmoothsWithATenthOfEachFrame) {
    Kivhold::Utils::KivFpsCounter counter;
    counter.Update(0.1f);
    EXPECT_FLOAT_EQ(counter.Ms(), 10.0f);
    EXPECT_FLOAT_EQ(counter.Fps(), 100.0f) << "reads far above the true 10 at first";
    for (int i = 0; i < 300; ++i) counter.Update(0.05f);
    EXPECT_NEAR(counter.Fps(), 20.0f, 1e-3f);
    EXPECT_EQ(counter.FpsStr(), "20.0");
}

// 59.5 and 60.5 both give 60, the even neighbour. Finite values are held to 0..499, but infinity
// gives 0 and not 499, so non-finite input has to be treated apart from the clamp.
TEST_F(FpsMonitorTest, ShownRateRoundsHalvesToEvenAndStaysInTheTable) {
    struct Case {
        float fps;
        int shown;
    };
    const Case cases[] = {{59.5f, 60}, {60.5f, 60}, {61.5f, 62}, {600.0f, 499}, {-3.0f, 0},
                          {std::numeric_limits<float>::infinity(), 0}, {std::nanf(""), 0}};
    for (const Case& c : cases) EXPECT_EQ(FpsMonitor::RoundedFps(c.fps), c.shown) << c.fps;
    EXPECT_EQ(FpsMonitor::Number(499), "499");
}

TEST_F(FpsMonitorTest, LowAveragesRaiseEveryFiftySamplesAndDecentOnesNever) {
    // Fifty samples in 5 s is one every 0.1 s. Averages fall due at 5, 10 and 15 s, and the extra
    // 0.2 s keeps the third clear of rounding at the end.
    const std::vector<float> low = RunAt(20.0f, 15.2f);
    ASSERT_EQ(low.size(), 3u) << "one average every 5 s";
    EXPECT_NEAR(low.back(), 20.0f, 0.5f);
    EXPECT_NEAR(FpsMonitor::AverageFps(), 20.0f, 0.5f);

    // The same monitor goes on, so samples left from the slow run may still sit in the first
    // average; that one must not raise either. By 16 s the last average holds only samples at 30.
    EXPECT_TRUE(RunAt(30.0f, 16.0f).empty());
    EXPECT_NEAR(FpsMonitor::AverageFps(), 30.0f, 0.5f);
}

TEST_F(FpsMonitorTest, HardCalculationsSuspendSamplingAndNeverGoNegative) {
    RunAt(20.0f, 1.0f);
    FpsMonitor::BeginHardCalculations();
    FpsMonitor::BeginHardCalculations();
    // Two begins and one end leave a depth of 1, so sampling stays suspended; 20 s of slow frames
    // would otherwise raise about four times.
    FpsMonitor::EndHardCalculations();
    EXPECT_TRUE(RunAt(20.0f, 20.0f).empty());
    EXPECT_NE(FpsMonitor::CurrentFps(), 60) << "the display update still runs";
    FpsMonitor::EndHardCalculations();
    // One end too many. A depth of -1 would let the next begin reach just 0 and fail to suspend
    // anything.
    FpsMonitor::EndHardCalculations();
    EXPECT_EQ(FpsMonitor::HardCalculationsDepth(), 0);
    // The second sampled before the suspension plus 5.2 s makes 6.2 s: past the average due at 5,
    // short of the one at 10.
    EXPECT_EQ(RunAt(20.0f, 5.2f).size(), 1u) << "sampling picks up where it stopped";
}

TEST_F(FpsMonitorTest, WithoutAViewTheOverlayOperationsDoNothing) {
    FpsMonitor::SetVersion("v1 b2");
    FpsMonitor::SetVisible(true);
    EXPECT_EQ(FpsMonitor::Version(), "");
    EXPECT_FALSE(FpsMonitor::IsVisible());
}

class FpsOverlayTest : public screens_test::StartedGame {
protected:
    // The base class has started the game by the time this body runs, so the reset also drops what
    // the game subscribed at its start. A test that needs that subscription must start the game
    // again.
    FpsOverlayTest() { FpsMonitor::Reset(); }
    ~FpsOverlayTest() override { FpsMonitor::Reset(); }
};

TEST_F(FpsOverlayTest, ClockAndWatchedValuesShowInTheOverlay) {
    FpsMonitor::CreateView("UI Root");
    Corvane::FpsMonitorView* view = FpsMonitor::View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Root(), game->UiRoot.get());
    FpsMonitor::SetVersion("v1.4.0 b7");
    EXPECT_EQ(FpsMonitor::Version(), "v1.4.0 b7");

    struct Case {
        double seconds;
        int hour, min, sec;
        const char* text;
    };
    const Case cases[] = {{3725, 1, 2, 5, "1h 2m 5s"}, {65, 0, 1, 5, "1m 5s"}, {5, 0, 0, 5, "5s"}};
    double gameTime = 0.0;
    for (const Case& c : cases) {
        // Game time advances by one second per case while the clock value jumps back from 3725 to
        // 65 to 5, so the text must follow the clock value alone. 3725 is 3600 + 2 x 60 + 5;
        // leading units of zero are left out.
        gameTime += 1.0;
        FpsMonitor::Execute(1.0f / 60.0f, gameTime, c.seconds);
        EXPECT_EQ(FpsMonitor::Hour(), c.hour);
        EXPECT_EQ(FpsMonitor::Min(), c.min);
        EXPECT_EQ(FpsMonitor::Sec(), c.sec);
        EXPECT_EQ(view->Values(), c.text);
    }
    FpsMonitor::Watch("level ", "1");
    // The same label again replaces its value instead of adding a second line.
    FpsMonitor::Watch("level ", "2");
    FpsMonitor::Execute(1.0f / 60.0f, gameTime + 1.0, 5);
    EXPECT_EQ(view->Values(), "5s\n\rlevel 2");
    FpsMonitor::Unwatch("level ");
    FpsMonitor::Execute(1.0f / 60.0f, gameTime + 2.0, 5);
    EXPECT_EQ(view->Values(), "5s");
}

TEST_F(FpsOverlayTest, HeadlessFramesAreMeasuredOnTheRealClock) {
    double real = 0.0;
    // Each reading advances 0.05 s, so one reading per frame gives 20 fps; a second reading in the
    // same frame would double the measured time and halve the rate.
    FpsMonitor::SetRealClock([&] { return real += 0.05; });
    Run(2.0f);
    EXPECT_EQ(FpsMonitor::CurrentFps(), 20) << "not the fixed 1/60 s of a headless frame";
}

TEST_F(FpsOverlayTest, TheKeySwitchesTheOverlayAndTheSettingKeepsIt) {
    platform::Input input;
    using platform::InputEvent;
    using platform::InputEventType;
    const std::vector<InputEvent> down{InputEvent::KeyEvent(InputEventType::KeyDown, FpsMonitor::kOverlayKey)};
    const std::vector<InputEvent> up{InputEvent::KeyEvent(InputEventType::KeyUp, FpsMonitor::kOverlayKey)};
    struct Step {
        const std::vector<InputEvent>* events;
        bool shown;
    };
    // Only a press switches the overlay, and a release leaves it as it was. The first step is a
    // release with no view yet, and the last leaves the overlay on for the restart below.
    const Step steps[] = {{&up, false}, {&down, true}, {&up, true}, {&down, false}, {&up, false}, {&down, true}};
    for (const Step& step : steps) {
        input.BeginFrame(*step.events);
        world.RunFrame();
        EXPECT_EQ(FpsMonitor::IsVisible(), step.shown);
        // Until the first press there is no view and nothing is stored, so the expected setting is
        // then the default 0.
        EXPECT_EQ(platform::storage::Prefs().GetInt(FpsMonitor::kOverlaySetting, 0), FpsMonitor::View() ? int{step.shown} : 0);
    }
    ASSERT_NE(FpsMonitor::View(), nullptr);
    EXPECT_EQ(FpsMonitor::View()->Root(), game->UiRoot.get());

    // A new start with the setting on shows the overlay from its first frame.
    FpsMonitor::View()->Object().DestroyImmediate();
    // Forgets the static state, so what shows next can come only from the stored setting; the
    // empty input frame that follows rules out the key.
    FpsMonitor::Reset();
    input.BeginFrame({});
    world.RunFrame();
    EXPECT_TRUE(FpsMonitor::IsVisible());
}

TEST_F(FpsOverlayTest, TheGameWarnsOfACriticalRate) {
    LogCapture capture;
    FpsMonitor::EventCriticalFpsReached().Clear();
    // Reset() dropped the game's subscription; a fresh start makes it again.
    game->Object().DestroyImmediate();
    Kivhold::Core::KivEngine::SetScenario(std::make_shared<Kivhold::Core::KivScenario>("Systems"));
    // The fixture's pointer still refers to the destroyed game and has to be moved to the new one.
    game = &AddGame();
    world.RunFrame();
    // Raised by hand to test the game's reaction without 5 s of slow frames; 19.5 is logged with
    // two decimals.
    FpsMonitor::EventCriticalFpsReached().Raise(19.5f);
    EXPECT_THAT(capture.Messages(LogKind::Warning), testing::Contains(testing::HasSubstr("Got critical 19.50 fps!")));
}

} // namespace
