#pragma once
// The analytics facade: game code reports events here and every adapter that tracks hears
// them. Events reported before all adapters are ready wait in a queue and go out in order once
// they are. Its state is process-wide, so callers use StatsWrapper::LevelStarted(n) directly.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monetisation/analytics/stats_adapter.h"
#include "monetisation/analytics/stats_settings.h"
#include "platform/flow/event.h"
#include "platform/scene/component.h"

namespace Corvane {

struct PendingItem {
    StatsEvent id;
    std::optional<StatsProperties> properties;
};

class StatsWrapper : public platform::Component {
public:
    static constexpr const char* kVersion = "2.1";
    static constexpr const char* kSettingsPath = "Corvane/StatsSettings";

    platform::Event<> EventReady;

    static bool IsReady();
    static std::string Version() { return kVersion; }
    static StatsSettings* Settings();
    static void SetSettings(std::shared_ptr<StatsSettings> aSettings);
    static void Setup();
    static IAdapter* GetAdapter(AdapterId aId);

    static void GameStarted();
    static void LevelStarted(int aLevel);
    static void LevelCompleted(int aLevel);
    static void LevelFailed(int aLevel);

    template <Kivhold::Utils::NamedEnum T>
    static void Track(T aId) { Track(StatsEvent::Of(aId)); }
    template <Kivhold::Utils::NamedEnum T>
    static void Track(T aId, const std::string& aName, const std::string& aValue) { Track(StatsEvent::Of(aId), aName, aValue); }
    template <Kivhold::Utils::NamedEnum T>
    static void Track(T aId, const std::string& aName, int aValue) { Track(StatsEvent::Of(aId), aName, std::to_string(aValue)); }
    template <Kivhold::Utils::NamedEnum T>
    static void Track(T aId, const StatsProperties& aProperties) { Track(StatsEvent::Of(aId), aProperties); }

    static void Track(const StatsEvent& aId);
    static void Track(const StatsEvent& aId, const std::string& aName, const std::string& aValue);
    static void Track(const StatsEvent& aId, const StatsProperties& aProperties);

    static void Spent(const std::string& aItemName, int aCost, const std::string& aCurrency);
    static void SetUserProperty(const std::string& aKey, const std::string& aValue);

    // The events still waiting (tests).
    static const std::vector<PendingItem>& Pending();
    // Forgets the adapters, the queue and the settings (a new run; tests).
    static void Reset();

    // Adds an adapter of type T; a type that is no adapter is refused with an assert.
    template <class T>
    static void Register() {
        if constexpr (std::is_base_of_v<IAdapter, T>) Add(std::make_unique<T>());
        else RefuseAdapter(typeid(T).name());
    }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void Add(std::unique_ptr<IAdapter> aAdapter);
    static void RefuseAdapter(const std::string& aTypeName);
    static void ApplyPending();
    platform::Routine ReadinessRoutine();
};

} // namespace Corvane
