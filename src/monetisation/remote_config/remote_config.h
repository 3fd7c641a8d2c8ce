#pragma once
// The game's tunable values and A/B tests, authored as items on the boot scene's RemoteConfig
// and looked up by an enum member whose name is the item's name. A debug-key table overrides
// values and test choices for the run. Nothing here fetches values: a remote source would call
// RemoteConfigUpdatedHandler once it had new ones, and until one exists EventConfigUpdate is
// never raised.
//
//   std::vector<int> setup{1, 20};                       // the fallbacks
//   RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', setup);
//
// A value may be missing altogether (no item, no debug key): the string lookups return nullopt.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/utils/kiv_enum.h"
#include "monetisation/remote_config/config_item.h"
#include "platform/flow/event.h"
#include "platform/flow/one_shot.h"
#include "platform/scene/component.h"

namespace Corvane {

class RemoteConfig : public platform::Component {
public:
    std::vector<ConfigItem> configs;  // authored
    platform::Event<> EventConfigUpdate;

    // The component; asserts "Not initialized yet!" when there is none.
    static RemoteConfig* Current();
    static bool IsInitialized();

    // For the next update only; ignored before there is a component.
    static void OnConfigUpdate(std::function<void()> aCallback);
    // Called by a remote source after new values arrived.
    void RemoteConfigUpdatedHandler();

    template <Kivhold::Utils::NamedEnum T>
    static ConfigItem GetConfigItem(T aId) {
        const ConfigItem* item = FindItem(Name(aId));
        return item ? *item : ConfigItem{};
    }
    template <Kivhold::Utils::NamedEnum T>
    static std::optional<std::string> GetConfig(T aId) {
        return GetConfigByName(Name(aId));
    }
    // Split at every separator, empty parts kept. A part count other than aResult's length is a
    // warning and leaves aResult as it was.
    template <Kivhold::Utils::NamedEnum T>
    static void GetConfig(T aId, char aSeparator, std::vector<std::string>& aResult) {
        SplitInto(Name(aId), aSeparator, aResult);
    }
    // -1 when the value is no whole number.
    template <Kivhold::Utils::NamedEnum T>
    static int GetConfigAsInt(T aId) {
        return IntOrMinusOne(GetConfigByName(Name(aId)));
    }
    // As the split above; a part that is no whole number keeps aResult's value there.
    template <Kivhold::Utils::NamedEnum T>
    static void GetConfigAsInt(T aId, char aSeparator, std::vector<int>& aResult) {
        SplitIntsInto(Name(aId), aSeparator, aResult);
    }
    // The debug key, else the item's value; no kind check.
    template <Kivhold::Utils::NamedEnum T>
    static std::optional<std::string> GetKey(T aId) {
        return GetKeyByName(Name(aId));
    }
    template <Kivhold::Utils::NamedEnum T>
    static std::vector<std::string> GetKeys(T aId) {
        return GetKeysByName(Name(aId));
    }
    // The decision the test's key (or its debug key) selects; null when there is none.
    template <Kivhold::Utils::NamedEnum T>
    static Decision* GetDecision(T aId) {
        return GetDecisionByName(Name(aId));
    }
    template <Kivhold::Utils::NamedEnum T>
    static void SetDebugKey(T aId, const std::string& aValue) {
        SetDebugKeyByName(Name(aId), aValue);
    }
    // Tests start each case from an empty table.
    static void ClearDebugKeys();

protected:
    void OnCreated() override;

private:
    template <Kivhold::Utils::NamedEnum T>
    static std::string Name(T aId) {
        return Kivhold::Utils::KivEnum::ToName(aId);
    }
    // Null (after the error) when no item has the name, or before there is a component.
    static const ConfigItem* FindItem(const std::string& aName);
    static std::optional<std::string> GetConfigByName(const std::string& aName);
    static void SplitInto(const std::string& aName, char aSeparator, std::vector<std::string>& aResult);
    static void SplitIntsInto(const std::string& aName, char aSeparator, std::vector<int>& aResult);
    static int IntOrMinusOne(const std::optional<std::string>& aValue);
    static std::optional<std::string> GetKeyByName(const std::string& aName);
    static std::vector<std::string> GetKeysByName(const std::string& aName);
    static Decision* GetDecisionByName(const std::string& aName);
    static void SetDebugKeyByName(const std::string& aName, const std::string& aValue);
    static std::map<std::string, std::string>& DebugKeys();

    platform::OneShot<> _configUpdateCallback;
};

// Registers RemoteConfig, its items and the test decisions. Safe to call more than once.
void RegisterRemoteConfigTypes();

} // namespace Corvane
