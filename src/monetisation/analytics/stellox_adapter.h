#pragma once
// Starts the publisher SDK, hands it the level events and tells it of every shown ad.
#include <vector>

#include "monetisation/analytics/stats_adapter.h"
#include "platform/flow/event.h"

namespace Corvane {

class StelloxAdapter : public IAdapter, public ITracker {
public:
    ~StelloxAdapter() override;

    AdapterId Id() const override { return AdapterId::Stellox; }
    bool IsReady() const override;
    std::int64_t SessionId() const override { return 0; }
    std::string DeviceId() const override;
    void Initialize() override;

    void Track(const StatsEvent& aId) override;
    void Track(const StatsEvent& aId, const std::string& aName, const std::string& aValue) override;
    void Track(const StatsEvent& aId, const StatsProperties& aProperties) override;

    // The "level_num" property: the first pair of exactly that name, as a whole number; 0 without one.
    static int LevelOf(const StatsProperties& aProperties);

private:
    platform::Subscription _interstitialHidden;
    platform::Subscription _rewardedHidden;
};

} // namespace Corvane
