/*
 * Answers lookups by item name from the current component's authored list, with a static table of
 * debug keys taking precedence. Lookups of values and decisions go through FindItem, then apply
 * the debug key, and the split and integer forms build on GetConfigByName. The debug table is
 * separate from the component, so overrides can be set before one exists and outlive it. Problems
 * are logged and answered with a fallback, nullopt or null rather than an exception.
 */
#include "monetisation/remote_config/remote_config.h"

#include "platform/base/format.h"
#include "platform/base/number_text.h"
#include "platform/base/strings.h"
#include "platform/scene/handle.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

constexpr const char* kSender = "[RemoteConfig]";

// A handle, so the lookups read "not initialized" once the component is destroyed instead of
// reaching a freed one.
platform::Handle<RemoteConfig>& CurrentHandle() {
    static platform::Handle<RemoteConfig> current;
    return current;
}

const char* KindName(ConfigItem::Kind aKind) { return aKind == ConfigItem::Kind::Config ? "Config" : "ABTest"; }

} // namespace

void RemoteConfig::OnCreated() {
    // The component created last becomes the one that lookups use.
    CurrentHandle() = platform::Handle<RemoteConfig>(this);
    A::Log("Initialized.", kSender);
}

RemoteConfig* RemoteConfig::Current() {
    RemoteConfig* current = CurrentHandle().Get();
    A::Assert(current == nullptr, "Not initialized yet!", kSender);
    return current;
}

bool RemoteConfig::IsInitialized() { return CurrentHandle().Get() != nullptr; }

// Reads the handle directly because Current() would assert when there is no component; here the
// callback is just dropped.
void RemoteConfig::OnConfigUpdate(std::function<void()> aCallback) {
    if (RemoteConfig* current = CurrentHandle().Get()) current->_configUpdateCallback.Set(std::move(aCallback));
}

// Listeners of the event are raised before the callback set through OnConfigUpdate.
void RemoteConfig::RemoteConfigUpdatedHandler() {
    A::Verbose("Got configuration from GA.", kSender);
    EventConfigUpdate.Raise();
    _configUpdateCallback.Invoke();
}

std::map<std::string, std::string>& RemoteConfig::DebugKeys() {
    static std::map<std::string, std::string> keys;
    return keys;
}

void RemoteConfig::ClearDebugKeys() { DebugKeys().clear(); }

// The first item wins when two share a name. The pointer leads into the component's configs
// vector, so don't keep it across a change to that list.
const ConfigItem* RemoteConfig::FindItem(const std::string& aName) {
    RemoteConfig* current = CurrentHandle().Get();
    if (!current) return nullptr;
    for (const ConfigItem& item : current->configs)
        if (item.name == aName) return &item;
    A::Error(platform::Format("Can't find `{0}` test! ({1})", aName, -1), kSender);
    return nullptr;
}

// A wrong kind only warns, and the value is still returned. A missing item counts as ABTest, so it
// brings this warning as well.
std::optional<std::string> RemoteConfig::GetConfigByName(const std::string& aName) {
    const ConfigItem* item = FindItem(aName);
    const ConfigItem::Kind kind = item ? item->kind : ConfigItem::Kind::ABTest;
    if (kind != ConfigItem::Kind::Config)
        A::Warning(platform::Format("Requesting `{0}` as config value but it's a `{1}` value.", aName, KindName(kind)),
                   kSender);
    // Checked before the missing-item exit, so an override works even for a name that has no item.
    if (auto debug = DebugKeys().find(aName); debug != DebugKeys().end()) return debug->second;
    if (!item) return std::nullopt;
    return item->defaultValue;
}

// The caller sizes aResult to the number of parts it expects. With two fallbacks and '/', "a/b"
// replaces both, while "a" or "a/b/c" changes nothing.
void RemoteConfig::SplitInto(const std::string& aName, char aSeparator, std::vector<std::string>& aResult) {
    const std::optional<std::string> value = GetConfigByName(aName);
    // No value at all (already reported): the caller's fallbacks stay.
    if (!value) return;
    std::vector<std::string> parts = platform::Split(*value, aSeparator);
    if (parts.size() != aResult.size()) {
        A::Warning("Length of config values is not equals to server version! (value=" + *value + ")", kSender);
        return;
    }
    aResult = std::move(parts);
}

void RemoteConfig::SplitIntsInto(const std::string& aName, char aSeparator, std::vector<int>& aResult) {
    const std::optional<std::string> value = GetConfigByName(aName);
    if (!value) return;
    const std::vector<std::string> parts = platform::Split(*value, aSeparator);
    if (parts.size() != aResult.size()) {
        A::Warning("Length of config values is not equals to server version! (value=" + *value + ")", kSender);
        return;
    }
    // Parts are taken one by one: with fallbacks {1, 20}, the value "5/x" gives {5, 20}.
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (std::optional<int> number = platform::ParseInt(parts[i])) aResult[i] = *number;
}

// A missing value, unreadable text and an authored "-1" all give the same result.
int RemoteConfig::IntOrMinusOne(const std::optional<std::string>& aValue) {
    if (!aValue) return -1;
    return platform::ParseInt(*aValue).value_or(-1);
}

// The debug key is tried first, so an overridden name never reaches FindItem and its error.
std::optional<std::string> RemoteConfig::GetKeyByName(const std::string& aName) {
    if (auto debug = DebugKeys().find(aName); debug != DebugKeys().end()) return debug->second;
    const ConfigItem* item = FindItem(aName);
    if (!item) return std::nullopt;
    return item->defaultValue;
}

// Keys come in authored order with duplicates kept; an unknown item or no component gives an empty
// list.
std::vector<std::string> RemoteConfig::GetKeysByName(const std::string& aName) {
    std::vector<std::string> keys;
    if (!IsInitialized()) return keys;
    if (const ConfigItem* item = FindItem(aName))
        for (const DecisionItem& decision : item->decisions) keys.push_back(decision.key);
    return keys;
}

Decision* RemoteConfig::GetDecisionByName(const std::string& aName) {
    if (!IsInitialized()) return nullptr;
    const ConfigItem* item = FindItem(aName);
    const ConfigItem::Kind kind = item ? item->kind : ConfigItem::Kind::ABTest;
    if (kind != ConfigItem::Kind::ABTest) {
        A::Warning(platform::Format("Requesting `{0}` as ABTest value but it's a `{1}` value.", aName, KindName(kind)),
                   kSender);
        return nullptr;
    }
    // A missing item has no decisions, so every search below fails and nothing is returned.
    static const std::vector<DecisionItem> kNone;
    // Both choices are const lvalues of one type, so the reference binds to the item's own list
    // without copying it. kNone is static so that it outlives the binding.
    const std::vector<DecisionItem>& decisions = item ? item->decisions : kNone;
    const std::string defaultKey = item ? item->defaultValue : std::string();

    std::string key = defaultKey;
    if (auto debug = DebugKeys().find(aName); debug != DebugKeys().end()) {
        key = debug->second;
        A::Verbose("Select decision `" + key + "` by debug key.", kSender);
    } else {
        A::Verbose("Select decision `" + key + "`.", kSender);
    }
    for (const DecisionItem& decision : decisions)
        if (decision.key == key) return decision.decision.Get();

    // Reached when the chosen key matches no decision. With decisions "A" and "B", default "A" and
    // debug key "C", the loop below returns the decision of "A". Without a debug key both searches
    // look for the same key, so this one fails too and the result is null.
    A::Warning("Can't find `" + key + "` decision! Try to select default decision.", kSender);
    for (const DecisionItem& decision : decisions) {
        if (decision.key == defaultKey) {
            A::Log("Selected default `" + defaultKey + "` decision.", kSender);
            return decision.decision.Get();
        }
    }
    return nullptr;
}

// Replaces any earlier key for the name. Neither the name nor the value is checked here; a key
// that matches no decision shows up in GetDecisionByName.
void RemoteConfig::SetDebugKeyByName(const std::string& aName, const std::string& aValue) {
    DebugKeys()[aName] = aValue;
    A::Verbose(platform::Format("Set debug key `{0}` for `{1}` test.", aValue, aName), kSender);
}

} // namespace Corvane
