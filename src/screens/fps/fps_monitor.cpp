/*
 * Measures the frame rate and the running time, and writes both to an optional overlay, all from
 * one static state shared by every function. The per-frame Execute handles the saved setting and
 * the key, measures the frame, and hands it to the overload with explicit clocks. That one feeds
 * the smoothing counter and runs two separate cadences on game time: the overlay refresh and the
 * sampling for the average. Overlay texts are composed in one shared buffer, which each composer
 * must leave empty for the next.
 */
#include "screens/fps/fps_monitor.h"

#include <algorithm>
#include <chrono>
#include <array>
#include <cmath>
#include <vector>

#include "platform/input/input.h"
#include "platform/scene/handle.h"
#include "platform/scene/world.h"
#include "platform/storage/preferences.h"
#include "platform/storage/storage.h"
#include "platform/ui/ui_root.h"
#include "screens/fps/fps_monitor_view.h"
#include "shell/game/object_factory.h"
#include "shell/log/log.h"

namespace Corvane {
namespace {

constexpr const char* kViewPath = "UI/FpsMonitor/FpsMonitor";

struct State {
    platform::Handle<FpsMonitorView> view;
    // Set when CreateView succeeds and cleared only by Reset. The handle can go null in between,
    // so UpdateVisual tests both.
    bool hasView = false;
    Kivhold::Utils::KivFpsCounter counter;
    double timeOffset = 0.0;
    double lastUpdate = 0.0;
    int currentFps = 60;
    double lastUpdateAverage = 0.0;
    float updateAverageInterval = 5.0f;
    // Derived: updateAverageInterval / kSamples, here 5 / 50 = 0.1 s. Change the two together
    // through SetUpdateAverageFpsInterval.
    float averageStep = 0.1f;
    int hardCalcsCount = 0;
    // Parallel to watchKeys: entry i here is the value of key i there, so both must grow and
    // shrink together. Their order is the order on screen.
    std::vector<std::string> watchList;
    std::vector<std::string> watchKeys;
    std::string sb1;  // reused for every composed text
    std::array<float, FpsMonitor::kSamples> fpsStamps{};
    int fpsStampIndex = 0;
    float updateInterval = 0.2f;
    float criticalFps = 25.0f;
    int hour = 0;
    int min = 0;
    int sec = 0;
    float averageFps = 0.0f;
    double gameTime = 0.0;  // of the frame being measured
    std::function<double()> realClock;
    double lastFrameAt = -1.0;  // on the real clock; < 0 before the first frame
    bool settingRead = false;
};

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

State& S() {
    static State state;
    return state;
}

const std::array<std::string, FpsMonitor::kMaxShownFps + 1>& Numbers() {
    static const auto numbers = [] {
        std::array<std::string, FpsMonitor::kMaxShownFps + 1> texts;
        for (int i = 0; i <= FpsMonitor::kMaxShownFps; ++i) texts[static_cast<std::size_t>(i)] = std::to_string(i);
        return texts;
    }();
    return numbers;
}

} // namespace

platform::Event<float>& FpsMonitor::EventCriticalFpsReached() {
    static platform::Event<float> event;
    return event;
}

const std::string& FpsMonitor::Number(int aValue) {
    // Values outside the table give its nearest end: -3 reads "0" and 700 reads "499".
    return Numbers()[static_cast<std::size_t>(std::clamp(aValue, 0, kMaxShownFps))];
}

void FpsMonitor::Execute() {
    platform::World* world = platform::World::CurrentOrNull();
    if (!world) return;
    State& s = S();
    // Storage may open after the first frames, so the preference is read once, on the first call
    // that finds it open.
    if (!s.settingRead && platform::storage::IsOpen()) {
        s.settingRead = true;
        if (platform::storage::Prefs().GetInt(kOverlaySetting, 0) == 1) ShowOverlay(true);
    }
    if (const platform::Input* input = platform::Input::CurrentOrNull(); input && input->KeyPressed(kOverlayKey))
        ShowOverlay(!IsVisible());

    const platform::Time& time = world->GetTime();
    const double now = s.realClock ? s.realClock() : SteadySeconds();
    // The first frame has no earlier reading to subtract, so it takes the world's unscaled delta.
    // After that, readings of 10.00 and 10.02 give a frame of 0.02 s.
    const float frame = s.lastFrameAt < 0.0 ? time.UnscaledDeltaTime() : static_cast<float>(now - s.lastFrameAt);
    s.lastFrameAt = now;
    Execute(frame, time.GameTime(), time.RealTimeSinceStartup());
}

void FpsMonitor::SetRealClock(std::function<double()> aClock) {
    S().realClock = std::move(aClock);
    // Readings of two different clocks cannot be subtracted, so the next frame counts as a first
    // one.
    S().lastFrameAt = -1.0;
}

bool FpsMonitor::ShowOverlay(bool aShown) {
    // Only showing makes an overlay. Hiding one that does not exist returns false further down,
    // before the preference is written.
    if (!View() && aShown) {
        platform::World* world = platform::World::CurrentOrNull();
        platform::UiRoot* root = world ? world->FindFirst<platform::UiRoot>() : nullptr;
        if (!root) return false;
        CreateView(root);
    }
    FpsMonitorView* view = View();
    if (!view) return false;
    view->SetVisible(aShown);
    if (platform::storage::IsOpen()) platform::storage::Prefs().SetInt(kOverlaySetting, aShown ? 1 : 0);
    return true;
}

void FpsMonitor::Execute(float aUnscaledDelta, double aGameTime, double aRealTime) {
    State& s = S();
    s.gameTime = aGameTime;
    s.counter.Update(aUnscaledDelta);
    // UpdateTime must come before UpdateVisual: it puts the time text in the watch list that
    // UpdateVisual then draws.
    if (aGameTime - s.lastUpdate >= s.updateInterval) {
        UpdateFps();
        UpdateTime(aRealTime);
        UpdateVisual();
        s.lastUpdate = aGameTime;
    }
    // An open hard calculation stops only the sampling; the counter and the overlay above go on.
    if (s.hardCalcsCount != 0) return;
    if (aGameTime - s.lastUpdateAverage < s.averageStep) return;
    UpdateFps();
    s.lastUpdateAverage = aGameTime;
    s.fpsStamps[static_cast<std::size_t>(s.fpsStampIndex++)] = s.counter.Fps();
    if (s.fpsStampIndex < kSamples) return;
    // The average covers a finished block of samples, not a sliding window. The index returns to 0
    // and the next result needs 50 new samples, so the event is raised at most once per block.
    s.fpsStampIndex = 0;
    float sum = 0.0f;
    for (float stamp : s.fpsStamps) sum += stamp;
    s.averageFps = sum / static_cast<float>(kSamples);
    if (s.averageFps <= s.criticalFps) EventCriticalFpsReached().Raise(s.averageFps);
}

int FpsMonitor::RoundedFps(float aFps) {
    // The finite test comes before the clamp, since NaN would pass through it into an undefined
    // conversion to int. Infinity therefore reads 0, not 499; 59.5 and 60.5 both read 60 in the
    // default rounding mode.
    const float rounded = std::isfinite(aFps) ? std::nearbyint(aFps) : 0.0f;
    return static_cast<int>(std::clamp(rounded, 0.0f, static_cast<float>(kMaxShownFps)));
}

void FpsMonitor::UpdateFps() { S().currentFps = RoundedFps(S().counter.Fps()); }

void FpsMonitor::UpdateTime(double aRealTime) {
    State& s = S();
    const double elapsed = aRealTime - s.timeOffset;
    // With 3725 s elapsed: hour 1, minute 62 - 60 = 2, second 3725 - 62 * 60 = 5, shown as "1h 2m
    // 5s".
    s.hour = static_cast<int>(std::floor(elapsed / 3600.0));
    s.min = static_cast<int>(std::floor(elapsed / 60.0)) - s.hour * 60;
    s.sec = static_cast<int>(std::floor(elapsed - (s.hour * 60 + s.min) * 60.0));
    // The three numbers are kept up to date without an overlay; only the text is skipped.
    if (!s.hasView) return;
    if (s.hour >= 1) s.sb1.append(Number(s.hour)).append("h ");
    // Once an hour has passed, zero minutes are written too, as in "1h 0m 5s"; below one minute
    // only the seconds appear.
    if (s.hour >= 1 || s.min >= 1) s.sb1.append(Number(s.min)).append("m ");
    s.sb1.append(Number(s.sec)).append("s");
    Watch("", s.sb1);
    // UpdateVisual appends to the same buffer next, so leftovers would show up at the head of its
    // text.
    s.sb1.clear();
}

void FpsMonitor::UpdateVisual() {
    State& s = S();
    FpsMonitorView* view = s.view.Get();
    if (!s.hasView || !view) return;
    view->SetFps(Number(s.currentFps));
    for (std::size_t i = 0; i < s.watchKeys.size(); ++i) {
        if (i > 0) s.sb1.append("\n\r");
        s.sb1.append(s.watchKeys[i]).append(s.watchList[i]);
    }
    view->SetValues(s.sb1);
    s.sb1.clear();
}

void FpsMonitor::BeginHardCalculations() { ++S().hardCalcsCount; }

void FpsMonitor::EndHardCalculations() { S().hardCalcsCount = std::max(0, S().hardCalcsCount - 1); }

int FpsMonitor::HardCalculationsDepth() { return S().hardCalcsCount; }

float FpsMonitor::UpdateAverageFpsInterval() { return S().updateAverageInterval; }

void FpsMonitor::SetUpdateAverageFpsInterval(float aInterval) {
    State& s = S();
    s.updateAverageInterval = aInterval;
    s.lastUpdateAverage = s.gameTime;
    // The average is summed only after the index has climbed back to 50, by which time every old
    // sample has been replaced. An interval of 10 s gives a step of 0.2 s.
    s.fpsStampIndex = 0;
    s.averageStep = aInterval / static_cast<float>(kSamples);
}

float FpsMonitor::UpdateInterval() { return S().updateInterval; }
void FpsMonitor::SetUpdateInterval(float aSeconds) { S().updateInterval = aSeconds; }
float FpsMonitor::CriticalFps() { return S().criticalFps; }
void FpsMonitor::SetCriticalFps(float aFps) { S().criticalFps = aFps; }
int FpsMonitor::CurrentFps() { return S().currentFps; }
float FpsMonitor::AverageFps() { return S().averageFps; }
int FpsMonitor::Hour() { return S().hour; }
int FpsMonitor::Min() { return S().min; }
int FpsMonitor::Sec() { return S().sec; }

FpsMonitorView* FpsMonitor::View() { return S().view.Get(); }

std::string FpsMonitor::Version() {
    FpsMonitorView* view = View();
    return view ? view->Version() : std::string();
}

void FpsMonitor::SetVersion(const std::string& aText) {
    if (FpsMonitorView* view = View()) view->SetVersion(aText);
}

bool FpsMonitor::IsVisible() {
    FpsMonitorView* view = View();
    return view && view->IsVisible();
}

void FpsMonitor::SetVisible(bool aValue) {
    if (FpsMonitorView* view = View()) view->SetVisible(aValue);
}

void FpsMonitor::Watch(const std::string& aKey, const std::string& aValue) {
    State& s = S();
    auto found = std::find(s.watchKeys.begin(), s.watchKeys.end(), aKey);
    if (found != s.watchKeys.end()) {
        s.watchList[static_cast<std::size_t>(found - s.watchKeys.begin())] = aValue;
        return;
    }
    s.watchKeys.push_back(aKey);
    s.watchList.push_back(aValue);
}

void FpsMonitor::Unwatch(const std::string& aKey) {
    State& s = S();
    auto found = std::find(s.watchKeys.begin(), s.watchKeys.end(), aKey);
    if (found == s.watchKeys.end()) return;
    // Taken before the erase, which invalidates the iterator; the same position is then removed
    // from the values to keep the lists aligned.
    const auto index = found - s.watchKeys.begin();
    s.watchKeys.erase(found);
    s.watchList.erase(s.watchList.begin() + index);
}

void FpsMonitor::ResetTime() {
    platform::World* world = platform::World::CurrentOrNull();
    // Only the offset moves here; Hour, Min and Sec follow at the next overlay refresh.
    S().timeOffset = world ? world->GetTime().RealTimeSinceStartup() : 0.0;
}

void FpsMonitor::CreateView(const std::string& aUIRootName) {
    platform::World* world = platform::World::CurrentOrNull();
    platform::SceneObject* rootObject = world ? world->FindObject(aUIRootName) : nullptr;
    platform::UiRoot* root = rootObject ? rootObject->Get<platform::UiRoot>() : nullptr;
    A::Assert(root == nullptr, "No UI root named `" + aUIRootName + "` for the FPS overlay.", "[FpsMonitor]", nullptr,
              false);
    CreateView(root);
}

void FpsMonitor::CreateView(platform::UiRoot* aRoot) {
    FpsMonitorView* view = ObjectFactory::Create<FpsMonitorView>(kViewPath, nullptr);
    if (!view) return;  // the factory has reported the path
    State& s = S();
    s.view = view;
    view->SetRoot(aRoot);
    s.hasView = true;
}

void FpsMonitor::Reset() {
    S() = State{};
    // The event lives outside State, so replacing the state does not touch it.
    EventCriticalFpsReached().Clear();
}

} // namespace Corvane
