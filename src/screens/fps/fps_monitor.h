#pragma once
// Measures the frame rate every frame, keeps an average over 50 samples (five seconds of game
// time by default) and raises EventCriticalFpsReached when a finished average is at or below
// CriticalFps. Scene loads suspend the sampling so their drops are not reported. The overlay
// exists only after CreateView; without it the view operations do nothing.
#include <string>

#include "platform/flow/event.h"
#include "screens/fps/kiv_fps_counter.h"

namespace Corvane {

class FpsMonitorView;

class FpsMonitor {
public:
    FpsMonitor() = delete;

    static constexpr int kSamples = 50;
    static constexpr int kMaxShownFps = 499;

    static platform::Event<float>& EventCriticalFpsReached();

    // Once per frame, after the entity engine, with the current world's clocks.
    static void Execute();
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
