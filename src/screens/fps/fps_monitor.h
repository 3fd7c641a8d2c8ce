#pragma once
// Measures the frame rate every frame, keeps an average over 50 samples (five seconds of game
// time by default) and raises EventCriticalFpsReached when a finished average is at or below
// CriticalFps. Scene loads suspend the sampling so their drops are not reported. The overlay
// exists only after CreateView or ShowOverlay; without it the view operations do nothing.
// F3 switches the overlay on and off, and the "ShowFps" preference (1 or 0) keeps the choice
// for the next start, as debug builds let players.
#include <functional>
#include <string>

#include "platform/flow/event.h"
#include "platform/input/key.h"
#include "screens/fps/kiv_fps_counter.h"

namespace platform {
class UiRoot;
}

namespace Corvane {

class FpsMonitorView;

class FpsMonitor {
public:
    FpsMonitor() = delete;

    static constexpr int kSamples = 50;
    static constexpr int kMaxShownFps = 499;

    static platform::Event<float>& EventCriticalFpsReached();

    // Once per frame, after the entity engine, with the current world's clocks; the frame's
    // length is measured on the real clock, so a headless run (whose frames all read 1/60 s)
    // shows its true rate. Also follows the overlay key and, on its first call, the setting.
    static void Execute();
    // Seconds, monotonic; the steady clock unless a test gives another.
    static void SetRealClock(std::function<double()> aClock);

    static constexpr platform::Key kOverlayKey = platform::Key::F3;
    static constexpr const char* kOverlaySetting = "ShowFps";
    // Shows or hides the overlay, making it under the first UI root when it is not there yet,
    // and keeps the choice in the setting. False when there is no overlay to show.
    static bool ShowOverlay(bool aShown);
    // The same with given clocks: the frame's unscaled length, the game (scaled) time and the
    // real time since start-up.
    static void Execute(float aUnscaledDelta, double aGameTime, double aRealTime);

    // Nesting; the count never goes below 0.
    static void BeginHardCalculations();
    static void EndHardCalculations();
    static int HardCalculationsDepth();

    static float UpdateAverageFpsInterval();
    // Restarts the average from the current game time; old samples are overwritten one by one.
    static void SetUpdateAverageFpsInterval(float aInterval);
    static float UpdateInterval();
    static void SetUpdateInterval(float aSeconds);
    static float CriticalFps();
    static void SetCriticalFps(float aFps);

    static int CurrentFps();
    static float AverageFps();
    static int Hour();
    static int Min();
    static int Sec();

    // Empty and false without a view; writes do nothing then.
    static std::string Version();
    static void SetVersion(const std::string& aText);
    static bool IsVisible();
    static void SetVisible(bool aValue);

    static void Watch(const std::string& aKey, const std::string& aValue);
    static void Unwatch(const std::string& aKey);
    // The clock restarts at zero.
    static void ResetTime();

    // Makes the overlay from "UI/FpsMonitor/FpsMonitor" under the UI root on the object named
    // aUIRootName.
    static void CreateView(const std::string& aUIRootName);
    static void CreateView(platform::UiRoot* aRoot);
    static FpsMonitorView* View();

    // The shown rate: rounded half to even, not finite as 0, clamped to 0..499.
    static int RoundedFps(float aFps);
    // The decimal text of 0..499, built once.
    static const std::string& Number(int aValue);

    // Back to the start values (a new run; tests).
    static void Reset();

private:
    static void UpdateFps();
    static void UpdateTime(double aRealTime);
    static void UpdateVisual();
};

} // namespace Corvane
