/*
 * Runs the publisher SDK's session and sends its events. Init creates one component on its own
 * object, loads the settings and starts a routine that finds the advertising id, waits for the
 * remote configuration, starts the plug-in, sets initialized and sends app_start. Game calls then
 * go through SendEvent, which adds the process-wide device and version fields and hands them to
 * StelloxPlatformManager. Conversion and attribution data wait for initialized in routines of
 * their own. The component also counts frames for the ping, watches pause and focus, and turns
 * logged exceptions into events.
 */
#include "monetisation/publisher/stellox.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "monetisation/publisher/stellox_config.h"
#include "monetisation/publisher/stellox_localization.h"
#include "monetisation/publisher/stellox_platform_manager.h"
#include "monetisation/publisher/stellox_remote_config.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/sdk/stack_trace.h"
#include "platform/storage/app_info.h"
#include "platform/storage/device_info.h"
#include "platform/storage/storage.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

constexpr const char* kTag = "[Stellox]";
constexpr float kReturnSeconds = 120.0f;
// Counted in passes of PingRoutine, each of which waits one real second, not measured on a clock.
constexpr int kPingEverySeconds = 20;

// Null until LoadSettings has a path to work with. Save and WaitForSaves take null as nothing to
// do, so without storage the settings live in memory alone.
std::unique_ptr<StelloxSettingsFile>& SettingsFile() {
    static std::unique_ptr<StelloxSettingsFile> file;
    return file;
}

std::function<double()>& UnixClock() {
    static std::function<double()> clock;
    return clock;
}

// A clock set through SetUnixClock wins; setting an empty function brings the system clock back.
double UnixNow() {
    if (UnixClock()) return UnixClock()();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Without a world this is 0, so PingRoutine sees no time pass and records 0 frames per second
// instead of dividing by zero.
double Unscaled() {
    platform::World* world = platform::World::CurrentOrNull();
    return world ? world->GetTime().UnscaledTime() : 0.0;
}

// The token is a secret: whatever is reported never carries it.
std::string WithoutToken(std::string aText) {
    const std::string& token = StelloxConfig::Current().appToken;
    // An empty token must leave here: find matches an empty string at every position, so the loop
    // below would insert text without end.
    if (token.empty()) return aText;
    for (std::size_t at = aText.find(token); at != std::string::npos; at = aText.find(token, at))
        aText.replace(at, token.size(), "[hidden]");
    return aText;
}

// An amount of 5, a total of 20 and the place "shop" give {"amount":5,"total":20,"place":"shop"}.
// The two-argument SendEvent adds the saved level and stage.
void Flow(const char* aEvent, int aAmount, int aTotal, const std::string& aPlace) {
    // The place goes in as it is, the way the publisher's side reads it.
    Stellox::SendEvent(aEvent, "{\"amount\":" + std::to_string(aAmount) + ",\"total\":" + std::to_string(aTotal) +
                                   ",\"place\":\"" + aPlace + "\"}");
}

} // namespace

void Stellox::SetUnixClock(std::function<double()> aClock) { UnixClock() = std::move(aClock); }

void Stellox::Init() {
    if (instance) return;
    platform::World* world = platform::World::CurrentOrNull();
    // Returning before instance is set leaves Init free to be called again once a scene is
    // running.
    if (!world || !world->Scenes().ActiveScene()) {
        A::Error("Init needs a running scene.", kTag);
        return;
    }
    // With storage closed the path keeps its old value, empty after Reset, and LoadSettings then
    // opens no file.
    if (platform::storage::IsOpen()) stelloxSavePath = platform::storage::Folder().Resolve(kSettingsFile).string();

    platform::SceneObject& object = world->CreateObject("[Stellox]");
    // The routines and the log hook belong to this component. If it went away with its scene,
    // OnDestroyed would clear instance, and data for SendConversionData and SendAttribution would
    // be dropped.
    world->KeepAcrossLoads(object);
    instance = &object.Add<Stellox>();

    // LoadSettings passes the current settings into Load, so they go back to defaults first and
    // values of an earlier run can't leak in.
    stelloxSavedSettings = StelloxSavedSettings{};
    LoadSettings();

    appVersion = std::string(platform::AppInfo::Version());
    device = platform::DeviceInfo::Model();
    // The id is asked for only when the settings hold none; once saved, later runs reuse the
    // stored one.
    if (stelloxSavedSettings.deviceId.empty() && platform::storage::IsOpen()) {
        try {
            stelloxSavedSettings.deviceId = platform::storage::Device().DeviceId();
        } catch (const std::exception& error) {
            A::Error(std::string("No device id: ") + error.what(), kTag);
        }
        // Also reached when the lookup failed. The id is then still empty, so the next start tries
        // again, and this run goes on without one.
        Save();
    }
    deviceId = stelloxSavedSettings.deviceId;
    source = stelloxSavedSettings.source;
    deviceOS = platform::DeviceInfo::OperatingSystem();
    // What remains has to wait across frames, so Init returns before the SDK is ready; initialized
    // tells when it is.
    instance->StartRoutine(instance->InitializationRoutine());
}

platform::Routine Stellox::InitializationRoutine() {
    // The id is read only after CheckIdfa() has returned false; until then the routine gives up
    // one frame at a time.
    StelloxPlatformManager::DetermineAdvertisingInfo();
    while (StelloxPlatformManager::CheckIdfa()) co_await platform::NextFrame();
    deviceIDFA = StelloxPlatformManager::Idfa();

    // Runs beside this routine, which polls its flag every 0.1 real seconds. There is no time
    // limit here: app_start and all that waits for initialized are held back until the flag is
    // set.
    StartRoutine(StelloxRemoteConfig::RemoteConfigRoutine());
    while (!StelloxRemoteConfig::initialized) co_await platform::WaitRealSeconds(0.1);

    // A version from the remote configuration replaces the app's own in each event sent from here
    // on, so this must come before app_start.
    if (!StelloxRemoteConfig::version.empty()) appVersion = StelloxRemoteConfig::version;
    const StelloxConfig& config = StelloxConfig::Current();
    // The plug-in gets its token and game id before the first event; ReturnedToGame keeps the same
    // order.
    StelloxPlatformManager::Init(config.appToken, config.gameId);
    initialized = true;
    SendEvent("app_start", "");
    if (!_pingStarted) {
        _pingStarted = true;
        StartRoutine(PingRoutine());
    }
}

// Takes one frame-rate sample a second and sends them as a list when 20 passes have gone by or a
// level has started or ended. At a steady state the first list holds 19 samples, because pass 20
// sends before it adds its own; that sample opens the next list, so later ones hold 20.
platform::Routine Stellox::PingRoutine() {
    double sampleTime = Unscaled();
    int sinceSend = 0;
    bool previous = _level_started;
    std::vector<int> samples;
    // Frames counted during start-up would otherwise inflate the first sample.
    framesCountFPS = 0;
    for (;;) {
        co_await platform::WaitRealSeconds(1.0);
        ++sinceSend;
        const double now = Unscaled();
        // OnFrame does the counting. 59 frames in 1.02 seconds give 57.8, cut to 57; a clock that
        // has not moved gives 0.
        const int fps = now > sampleTime ? static_cast<int>(framesCountFPS / (now - sampleTime)) : 0;
        sampleTime = now;
        framesCountFPS = 0;
        // A change of level state sends early, so that one list never mixes samples from inside
        // and outside a level.
        if (_level_started != previous || sinceSend >= kPingEverySeconds) {
            std::string list = "[";
            for (std::size_t i = 0; i < samples.size(); ++i) list += (i ? "," : "") + std::to_string(samples[i]);
            list += "]";
            // The samples were taken under the previous state, so that one picks the label: the
            // saved level and stage, or 0 and 0 outside a level.
            if (previous) SendFPSEvent("ping", stelloxSavedSettings.level, stelloxSavedSettings.stage, list);
            else SendFPSEvent("ping", 0, 0, list);
            samples.clear();
            sinceSend = 0;
        }
        // The second in which the state changed belongs partly to both states, so its sample is
        // dropped.
        if (_level_started == previous) samples.push_back(fps);
        previous = _level_started;
    }
}

void Stellox::SendEvent(const std::string& aEventName, const std::string& aContext) {
    // For events that name no level: they carry the ones last saved by LevelStart and StageStart.
    SendEvent(aEventName, stelloxSavedSettings.level, stelloxSavedSettings.stage, aContext);
}

void Stellox::SendEvent(const std::string& aEventName, int aLevel, int aStage, const std::string& aContext) {
    // The last argument is the frame-rate list, empty for ordinary events; SendFPSEvent fills it
    // and leaves the context empty instead.
    StelloxPlatformManager::SendEvent(aEventName, aLevel, aStage, aContext, appVersion, device, deviceId, deviceIDFA,
                                      deviceOS, "");
}

void Stellox::SendFPSEvent(const std::string& aEventName, int aLevel, int aStage, const std::string& aFps) {
    StelloxPlatformManager::SendEvent(aEventName, aLevel, aStage, "", appVersion, device, deviceId, deviceIDFA, deviceOS,
                                      aFps);
}

// The level goes into the event directly and is saved for the events and pings that follow.
// Setting _level_started makes PingRoutine close its current list at its next pass.
void Stellox::LevelStart(int aLevel) {
    SendEvent("level_start", aLevel, 0, "");
    stelloxSavedSettings.level = aLevel;
    Save();
    _level_started = true;
}

// The saved level stays, so events sent between levels still carry the last one.
void Stellox::LevelComplete(int aLevel, const std::string& aContext) {
    SendEvent("level_complete", aLevel, 0, aContext);
    _level_started = false;
}

void Stellox::LevelFail(int aLevel, const std::string& aContext) {
    SendEvent("level_fail", aLevel, 0, aContext);
    _level_started = false;
}

void Stellox::StageStart(int aLevel, int aStage) {
    SendEvent("stage_start", aLevel, aStage, "");
    stelloxSavedSettings.stage = aStage;
    Save();
    _stage_started = true;
}

void Stellox::StageComplete(int aLevel, int aStage, const std::string& aContext) {
    SendEvent("stage_complete", aLevel, aStage, aContext);
    _stage_started = false;
}

void Stellox::StageFail(int aLevel, int aStage, const std::string& aContext) {
    SendEvent("stage_fail", aLevel, aStage, aContext);
    _stage_started = false;
}

void Stellox::SoftIncome(int aAmount, int aTotal, const std::string& aPlace) { Flow("soft_income", aAmount, aTotal, aPlace); }
void Stellox::SoftOutcome(int aAmount, int aTotal, const std::string& aPlace) { Flow("soft_outcome", aAmount, aTotal, aPlace); }
void Stellox::HardIncome(int aAmount, int aTotal, const std::string& aPlace) { Flow("hard_income", aAmount, aTotal, aPlace); }
void Stellox::HardOutcome(int aAmount, int aTotal, const std::string& aPlace) { Flow("hard_outcome", aAmount, aTotal, aPlace); }

// Both copies change together: the static for this run and the saved one, from which Init restores
// it.
void Stellox::SetUserSource(const std::string& aUserSource) {
    source = aUserSource;
    stelloxSavedSettings.source = aUserSource;
    Save();
}

void Stellox::SendConversionData(std::map<std::string, std::string> aData, std::string aText) {
    // Before Init there is no component to run the routine, and the data is dropped.
    if (instance) instance->StartRoutine(instance->ConversionRoutine(std::move(aData), std::move(aText)));
}

// The parameters are taken by value because the routine suspends: references to the caller's
// strings could be dead when it resumes. Waiting for initialized keeps these events behind
// app_start.
platform::Routine Stellox::ConversionRoutine(std::map<std::string, std::string> aData, std::string aText) {
    while (!initialized) co_await platform::NextFrame();
    try {
        SendEvent("conversion_data", aText);
        // Tells a missing key from an empty value: only a missing one turns into "Unknown" below.
        auto entry = [&aData](const char* aKey) -> std::optional<std::string> {
            const auto found = aData.find(aKey);
            return found == aData.end() ? std::nullopt : std::optional<std::string>(found->second);
        };
        // A missing status counts as not organic and takes the other branch.
        if (entry("af_status").value_or("Unknown") == "Organic") {
            source = campaign = creative = "Organic";
        } else {
            source = entry("media_source").value_or("Unknown");
            campaign = entry("campaign").value_or("Unknown");
            // The first of the three keys that is present wins. With media_source "ads" and adset
            // "A1" alone, the source is "ads", the campaign "Unknown" and the creative "A1".
            std::optional<std::string> set = entry("af_adset");
            if (!set) set = entry("adset");
            if (!set) set = entry("adset_id");
            creative = set.value_or("Unknown");
        }
        stelloxSavedSettings.source = source;
        stelloxSavedSettings.campaign = campaign;
        stelloxSavedSettings.creative = creative;
        SendEvent("conversion_data_saved", stelloxSavedSettings.ToJson());
    } catch (...) {
        // Attribution data is best effort; the game goes on without it.
    }
}

void Stellox::SendAttribution(std::string aSource, std::string aCampaign, std::string aCreative, std::string aTrackerToken,
                              std::string aExternalDeviceId, std::string aAdgroup) {
    if (!instance) return;
    // The order in the braces is a contract with AttributionRoutine, which reads the values by
    // index; a swap here would compile and store them under the wrong names.
    instance->StartRoutine(instance->AttributionRoutine(
        {std::move(aSource), std::move(aCampaign), std::move(aCreative), std::move(aTrackerToken),
         std::move(aExternalDeviceId), std::move(aAdgroup)}));
}

platform::Routine Stellox::AttributionRoutine(std::vector<std::string> aValues) {
    while (!initialized) co_await platform::NextFrame();
    try {
        source = aValues[0];
        campaign = aValues[1];
        creative = aValues[2];
        tracker = aValues[3];
        externalDeviceId = aValues[4];
        sourceAppId = aValues[5];
        stelloxSavedSettings.source = source;
        stelloxSavedSettings.campaign = campaign;
        stelloxSavedSettings.creative = creative;
        stelloxSavedSettings.tracker = tracker;
        stelloxSavedSettings.externalDeviceId = externalDeviceId;
        stelloxSavedSettings.sourceAppId = sourceAppId;
        Save();
    } catch (...) {
    }
}

void Stellox::TrackingPopupCallback(std::string aStatus) { trackingPopupStatus = std::move(aStatus); }

std::string Stellox::GetLocalizedText(const std::string& aKey, const std::vector<std::string>& aValues) {
    return StelloxLocalization::GetLocalizedText(aKey, aValues);
}

void Stellox::LoadSettings() {
    if (stelloxSavePath.empty()) return;
    SettingsFile() = std::make_unique<StelloxSettingsFile>(stelloxSavePath);
    stelloxSavedSettings = SettingsFile()->Load(stelloxSavedSettings);
}

// A failed write is logged and not thrown, so a full disk can't break the level call that asked
// for the save.
void Stellox::Save() {
    if (!SettingsFile()) return;
    try {
        SettingsFile()->Save(stelloxSavedSettings);
    } catch (const std::exception& error) {
        A::Error(std::string("Setting save exception: ") + error.what(), kTag);
    }
}

void Stellox::WaitForSaves() {
    if (SettingsFile()) SettingsFile()->WaitForSaves();
}

void Stellox::OnAppPause(bool aPaused) {
    if (aPaused) LeftGame();
    else ReturnedToGame();
}

void Stellox::OnAppFocus(bool aFocused) {
    if (!aFocused) LeftGame();
    else ReturnedToGame();
}

// Pause and focus loss both come here, and the later one overwrites the time of the earlier.
void Stellox::LeftGame() { timePause = static_cast<float>(UnixNow()); }

void Stellox::ReturnedToGame() {
    // Zero means that no departure is waiting to be counted, as at the first focus after start-up.
    if (timePause <= 0.0f) return;
    if (static_cast<float>(UnixNow()) - timePause < kReturnSeconds) return;
    // Reset so that the focus and the resume of one return count once.
    timePause = 0.0f;
    const StelloxConfig& config = StelloxConfig::Current();
    // A long enough absence counts as a new session: the plug-in is started again and app_start is
    // sent again, without repeating the id lookup or the remote load.
    StelloxPlatformManager::Init(config.appToken, config.gameId);
    SendEvent("app_start", "");
}

void Stellox::OnFrame() { ++framesCountFPS; }

void Stellox::OnEnabled() {
    // A second enable without a disable in between must not subscribe twice, or each exception
    // would be handled twice. The callback holds this, so it has to be removed before the
    // component dies.
    if (!_logHook)
        _logHook = platform::console::SubscribeMessages(
            [this](std::string_view aMessage, std::string_view aStackTrace, platform::LogKind aKind) {
                OnLogMessage(aMessage, aStackTrace, aKind);
            });
}

void Stellox::OnDisabled() {
    if (_logHook) platform::console::UnsubscribeMessages(*_logHook);
    // Clearing the token makes a second call harmless, which OnDestroyed relies on when the
    // component was already disabled.
    _logHook.reset();
}

void Stellox::OnDestroyed() {
    OnDisabled();
    // Compared first, so that a component destroyed late can't clear the pointer to a newer one.
    if (instance == this) instance = nullptr;
}

void Stellox::OnLogMessage(std::string_view aMessage, std::string_view aStackTrace, platform::LogKind aKind) {
    if (aKind != platform::LogKind::Exception) return;
    try {
        platform::World* world = platform::World::CurrentOrNull();
        const double now = Unscaled();
        const float frame = world ? world->GetTime().UnscaledDeltaTime() : 0.0f;
        if (!(now - _lastReportTime > 5.0 || frame < 5.0f)) return;
        _lastReportTime = now;
        // The ordered type keeps the fields in the sequence they are added below; the default one
        // would sort them.
        nlohmann::ordered_json report;
        platform::Scene* scene = world ? world->Scenes().ActiveScene() : nullptr;
        report["scene"] = scene ? scene->Name() : std::string();
        report["exception"] = WithoutToken(std::string(aMessage));
        // A message without a trace gets one captured here. The token is removed from either kind.
        report["stackTrace"] = WithoutToken(aStackTrace.empty() ? platform::sdk::CaptureStackTrace(1) : std::string(aStackTrace));
        // Log text may hold broken UTF-8, on which dump would throw by default; the replace
        // handler puts a replacement character there. The -1 keeps the report on one line.
        SendEvent(StelloxConfig::Current().exceptionEvent, report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::exception& error) {
        // Nothing derived from std::exception may escape into the code that was merely logging a
        // message.
        A::Log(error.what());
    }
}

void Stellox::Reset() {
    if (instance) instance = nullptr;
    // Pending writes finish before the file object is destroyed on the next line.
    WaitForSaves();
    SettingsFile().reset();
    stelloxSavedSettings = {};
    initialized = false;
    trackingPopupStatus.clear();
    debugDevice = false;
    framesCountFPS = 0;
    timePause = 0.0f;
    appVersion = device = deviceId = deviceIDFA = deviceOS = stelloxSavePath = "";
    _level_started = _stage_started = false;
    source = campaign = creative = tracker = externalDeviceId = sourceAppId = "";
    // Ends a test's clock as well, so the next run reads the system time.
    UnixClock() = nullptr;
}

} // namespace Corvane
