#pragma once
// The publisher's SDK inside the game: identifies the device, keeps the settings file, loads the
// publisher's document and sends named events to the publisher's plug-in. Its state is
// process-wide; the component on its own "[Stellox]" object runs its routines and hears pause
// and focus.
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "monetisation/publisher/stellox_saved_settings.h"
#include "platform/log/message_hooks.h"
#include "platform/scene/component.h"
#include "platform/window/app_state.h"

namespace Corvane {

struct RemoteGameConfig {};

class Stellox : public platform::Component, public platform::AppStateReceiver {
public:
    static constexpr const char* kSettingsFile = "StelloxSettings.json";

    static inline Stellox* instance = nullptr;
    static inline StelloxSavedSettings stelloxSavedSettings;
    static inline bool initialized = false;
    static inline std::string trackingPopupStatus;
    static inline RemoteGameConfig remoteConfig;
    static inline bool debugDevice = false;
    static inline int framesCountFPS = 0;
    static inline float timePause = 0.0f;
    static inline std::string appVersion, device, deviceId, deviceIDFA, deviceOS;
    static inline std::string stelloxSavePath;
    static inline bool _level_started = false, _stage_started = false;
    static inline std::string source, campaign, creative, tracker, externalDeviceId, sourceAppId;

    // Start-up; called by the publisher's analytics adapter. A second call does nothing.
    static void Init();

    static void SendEvent(const std::string& aEventName, const std::string& aContext);
    static void SendEvent(const std::string& aEventName, int aLevel, int aStage, const std::string& aContext);
    static void SendFPSEvent(const std::string& aEventName, int aLevel, int aStage, const std::string& aFps);

    static void LevelStart(int aLevel);
    static void LevelComplete(int aLevel, const std::string& aContext);
    static void LevelFail(int aLevel, const std::string& aContext);
    static void StageStart(int aLevel, int aStage);
    static void StageComplete(int aLevel, int aStage, const std::string& aContext);
    static void StageFail(int aLevel, int aStage, const std::string& aContext);

    static void SoftIncome(int aAmount, int aTotal, const std::string& aPlace);
    static void SoftOutcome(int aAmount, int aTotal, const std::string& aPlace);
    static void HardIncome(int aAmount, int aTotal, const std::string& aPlace);
    static void HardOutcome(int aAmount, int aTotal, const std::string& aPlace);

    static void SetUserSource(const std::string& aUserSource);
    static void SendConversionData(std::map<std::string, std::string> aData, std::string aText);
    static void SendAttribution(std::string aSource, std::string aCampaign, std::string aCreative,
                                std::string aTrackerToken, std::string aExternalDeviceId, std::string aAdgroup);
    // A message from the plug-in.
    void TrackingPopupCallback(std::string aStatus);

    static std::string GetLocalizedText(const std::string& aKey, const std::vector<std::string>& aValues = {});

    // The settings file's writes, for tests and the end of a run.
    static void WaitForSaves();
    // The Unix time in seconds the pause rule reads (tests set their own).
    static void SetUnixClock(std::function<double()> aClock);
    // Forgets everything (tests; a new run).
    static void Reset();

    void OnAppPause(bool aPaused) override;
    void OnAppFocus(bool aFocused) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    static void Save();
    static void LoadSettings();
    platform::Routine InitializationRoutine();
    platform::Routine PingRoutine();
    platform::Routine ConversionRoutine(std::map<std::string, std::string> aData, std::string aText);
    platform::Routine AttributionRoutine(std::vector<std::string> aValues);
    void LeftGame();
    void ReturnedToGame();
    void OnLogMessage(std::string_view aMessage, std::string_view aStackTrace, platform::LogKind aKind);

    std::optional<platform::console::HookToken> _logHook;
    double _lastReportTime = -1.0e9;
    bool _pingStarted = false;
};

} // namespace Corvane
