/*
 * Passes events, spending and user properties from static calls to the registered adapters.
 * Creating the component registers the adapters, starts a routine that polls their readiness, and
 * initialises them. Until that routine finishes, Track stores events in State; then the queue is
 * replayed through the same Track calls and EventReady is raised. Spending and user properties
 * skip the queue.
 */
#include "monetisation/analytics/stats_wrapper.h"

#include "monetisation/analytics/attribution_adapter.h"
#include "monetisation/analytics/stellox_adapter.h"
#include "platform/data/resources.h"
#include "shell/log/log.h"

namespace Corvane {

namespace {

constexpr const char* kTag = "[StatsWrapper]";

// adapters owns the objects and the three lists below it hold plain pointers into them, so all
// four must be emptied together.
struct State {
    StatsWrapper* current = nullptr;
    std::shared_ptr<StatsSettings> settings;
    bool isReady = false;
    std::vector<std::unique_ptr<IAdapter>> adapters;
    std::vector<ITracker*> trackers;
    std::vector<ICurrencyTracker*> currencyTrackers;
    std::vector<IUserProperty*> userProperties;
    std::vector<PendingItem> pending;
};

State& S() {
    static State state;
    return state;
}

} // namespace

bool StatsWrapper::IsReady() { return S().isReady; }

void StatsWrapper::Setup() {
    try {
        platform::Resources* resources = platform::Resources::CurrentOrNull();
        if (!resources) throw std::runtime_error("no resource store");
        // An exception is logged and leaves the settings unchanged; if there were none, the next
        // Settings() call tries again.
        S().settings = resources->Load<StatsSettings>(kSettingsPath);
    } catch (const std::exception& error) {
        A::Error(std::string("Error getting Settings: ") + error.what(), kTag);
    }
}

StatsSettings* StatsWrapper::Settings() {
    if (!S().settings) Setup();
    A::Assert(S().settings == nullptr, "Can't load StatsSettings!", kTag, nullptr, false);
    return S().settings.get();
}

void StatsWrapper::SetSettings(std::shared_ptr<StatsSettings> aSettings) { S().settings = std::move(aSettings); }

// Gives the first adapter with this id, or null when none is registered. The wrapper keeps
// ownership.
IAdapter* StatsWrapper::GetAdapter(AdapterId aId) {
    for (const auto& adapter : S().adapters)
        if (adapter->Id() == aId) return adapter.get();
    return nullptr;
}

void StatsWrapper::GameStarted() { Track(TrackId::game_start); }
// The number travels as text: level 7 becomes level_num=7, which StelloxAdapter parses back.
// Renaming the key here would make it report level 0.
void StatsWrapper::LevelStarted(int aLevel) { Track(TrackId::level_start, "level_num", aLevel); }
void StatsWrapper::LevelCompleted(int aLevel) { Track(TrackId::level_complete, "level_num", aLevel); }
void StatsWrapper::LevelFailed(int aLevel) { Track(TrackId::level_fail, "level_num", aLevel); }

void StatsWrapper::Track(const StatsEvent& aId) {
    if (!S().isReady) {
        // nullopt marks an event without properties, so the replay picks this overload again.
        S().pending.push_back({aId, std::nullopt});
        return;
    }
    for (ITracker* tracker : S().trackers) tracker->Track(aId);
    A::Verbose("Sent <b>" + aId.name + "</b>.", kTag);
}

void StatsWrapper::Track(const StatsEvent& aId, const std::string& aName, const std::string& aValue) {
    if (!S().isReady) {
        // Stored as a list of one pair, so after the queue the trackers receive it through the
        // properties overload instead of this one.
        S().pending.push_back({aId, StatsProperties{{aName, aValue}}});
        return;
    }
    for (ITracker* tracker : S().trackers) tracker->Track(aId, aName, aValue);
    A::Verbose("Sent <b>" + aId.name + "</b> (" + aName + "=" + aValue + ")", kTag);
}

void StatsWrapper::Track(const StatsEvent& aId, const StatsProperties& aProperties) {
    if (!S().isReady) {
        S().pending.push_back({aId, aProperties});
        return;
    }
    for (ITracker* tracker : S().trackers) tracker->Track(aId, aProperties);
    // The joined text, such as "code=3,place=LevelFail", is built only when verbose logging will
    // show it.
    if (A::verbosity == Verbosity::Verbose) {
        std::string pairs;
        for (const auto& [name, value] : aProperties) pairs += (pairs.empty() ? "" : ",") + name + "=" + value;
        A::Verbose("Sent <b>" + aId.name + "</b> (" + pairs + ")", kTag);
    }
}

// Not queued: the call goes at once to whatever currency trackers are registered, and with none it
// is only logged.
void StatsWrapper::Spent(const std::string& aItemName, int aCost, const std::string& aCurrency) {
    for (ICurrencyTracker* tracker : S().currencyTrackers) tracker->Spent(aItemName, aCost, aCurrency);
    A::Log("Spent: " + std::to_string(aCost) + " (" + aCurrency + ") on <b>" + aItemName + "</b>.", kTag);
}

void StatsWrapper::SetUserProperty(const std::string& aKey, const std::string& aValue) {
    for (IUserProperty* adapter : S().userProperties) adapter->SetUserProperty(aKey, aValue);
    A::Log("SetUserProperty: `" + aKey + "`=`" + aValue + "`", kTag);
}

const std::vector<PendingItem>& StatsWrapper::Pending() { return S().pending; }

// The casts give null for an ability the adapter lacks. They must come before the move, which
// empties aAdapter; the collected pointers stay valid because the object itself does not move.
void StatsWrapper::Add(std::unique_ptr<IAdapter> aAdapter) {
    State& s = S();
    if (auto* tracker = dynamic_cast<ITracker*>(aAdapter.get())) s.trackers.push_back(tracker);
    if (auto* currency = dynamic_cast<ICurrencyTracker*>(aAdapter.get())) s.currencyTrackers.push_back(currency);
    if (auto* property = dynamic_cast<IUserProperty*>(aAdapter.get())) s.userProperties.push_back(property);
    s.adapters.push_back(std::move(aAdapter));
}

void StatsWrapper::RefuseAdapter(const std::string& aTypeName) {
    // The constant true makes the assert fire on every call, since A::Assert reports when its
    // condition holds.
    A::Assert(true, "Adapter " + aTypeName + " not implements the IAdapter interface.", kTag, nullptr, false);
}

void StatsWrapper::OnCreated() {
    S().current = this;
    Register<AttributionAdapter>();
    Register<StelloxAdapter>();
    // Started after both registrations, because the routine walks the adapter list and would find
    // an empty one ready at once. It may run before Initialize: AttributionAdapter is not ready
    // until then, so the routine waits.
    StartRoutine(ReadinessRoutine());
    // A copy: an adapter's start may register nothing, but must not invalidate the walk.
    std::vector<IAdapter*> adapters;
    for (const auto& adapter : S().adapters) adapters.push_back(adapter.get());
    for (IAdapter* adapter : adapters) adapter->Initialize();
}

platform::Routine StatsWrapper::ReadinessRoutine() {
    // Walks by index because the list could grow while the routine is suspended, which would
    // invalidate an iterator.
    for (std::size_t i = 0; i < S().adapters.size(); ++i)
        while (!S().adapters[i]->IsReady()) co_await platform::NextFrame();
    // Set before the replay: ApplyPending returns early without it, and Track would queue again.
    // Raising EventReady last lets queued events go out ahead of those its handlers send.
    S().isReady = true;
    ApplyPending();
    EventReady.Raise();
}

void StatsWrapper::ApplyPending() {
    State& s = S();
    if (!s.isReady || s.pending.empty()) return;
    std::vector<PendingItem> items;
    // Moves the queue into a local list, so it is empty before sending starts and no event is
    // replayed twice.
    items.swap(s.pending);
    for (const PendingItem& item : items) {
        if (item.properties) Track(item.id, *item.properties);
        else Track(item.id);
    }
}

// Only the component pointer is dropped here; adapters, queue and readiness stay until Reset.
void StatsWrapper::OnDestroyed() {
    if (S().current == this) S().current = nullptr;
}

// Destroys the adapters too, so pointers from GetAdapter become invalid.
void StatsWrapper::Reset() { S() = State{}; }

} // namespace Corvane
