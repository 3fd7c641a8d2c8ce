#pragma once
// The three ad units. Not connected to an ad network: they keep their callbacks and the place
// of the last show and write log lines, but are never ready and never call back, so the game
// runs its no-ad branches.
#include <functional>
#include <string>
#include <type_traits>

#include "monetisation/ads/ad_places.h"
#include "platform/flow/routine.h"

namespace Corvane {

// A forward declaration is enough here, as the units hold only pointers; the source file includes
// the full type to read hideBanner.
class AdWrapper;
using AdCallback = std::function<void()>;

class AdInterstitial {
public:
    explicit AdInterstitial(AdWrapper* aWrapper);

    bool IsReady() const { return false; }
    float LastInterstitialTime() const { return _lastInterstitialTime; }
    AdInterstitial& Request(bool aForce);
    AdInterstitial& ResetInterval();
    AdInterstitial& Show(const std::string& aPlaceName);
    // Goes through the string overload, so PlaceName then returns "Unnamed" and not the place of
    // an earlier show.
    AdInterstitial& Show() { return Show("Unnamed"); }
    // By the member's name ("LevelBetween"); pass InterPlaceTo::String for the placement name.
    AdInterstitial& Show(InterPlace aPlace) { return Show(PlaceMemberName(aPlace)); }
    // Scoped enums do not convert to one another, so a reward place needs its own overload:
    // RewardPlace::LobbyEpic is stored as "LobbyEpic".
    AdInterstitial& Show(RewardPlace aPlace) { return Show(PlaceMemberName(aPlace)); }
    const std::string& PlaceName() const { return _placeName; }

    AdInterstitial& OnReady(AdCallback aCallback);
    AdInterstitial& OnOpened(AdCallback aCallback);
    AdInterstitial& OnClosed(AdCallback aCallback);
    AdInterstitial& ClearCallbacks();
    bool HasClosedCallback() const { return static_cast<bool>(_closedCallback); }
    // Waits 2, 4, 8 … 64 s (a longer wait each attempt), run on the wrapper's component. Nothing
    // starts it while no ad network can fail a load.
    void StartReloadWait();
    int RetryAttempt() const { return _retryAttempt; }

private:
    platform::Routine ReloadWait();
    int _retryAttempt = 0;
    AdWrapper* _wrapper;
    std::string _placeName;
    float _lastInterstitialTime = -1.0f;
    AdCallback _readyCallback;
    AdCallback _openedCallback;
    AdCallback _closedCallback;
};

class AdRewarded {
public:
    explicit AdRewarded(AdWrapper* aWrapper);

    bool IsReady() const { return false; }
    bool IsGotReward() const { return _isRewardedSuccess; }
    AdRewarded& Request(bool aForce);
    AdRewarded& Show(const std::string& aPlaceName);
    AdRewarded& Show() { return Show("Unnamed"); }
    // Stores the member name, as the interstitial does, so a place shown this way and one shown by
    // its placement name leave different texts in PlaceName.
    AdRewarded& Show(InterPlace aPlace) { return Show(PlaceMemberName(aPlace)); }
    AdRewarded& Show(RewardPlace aPlace) { return Show(PlaceMemberName(aPlace)); }
    const std::string& PlaceName() const { return _placeName; }

    AdRewarded& OnReady(AdCallback aCallback);
    AdRewarded& OnOpened(AdCallback aCallback);
    AdRewarded& OnClosed(AdCallback aCallback);
    AdRewarded& OnSuccess(AdCallback aCallback);
    AdRewarded& OnFailure(AdCallback aCallback);
    AdRewarded& OnClick(AdCallback aCallback);
    AdRewarded& ClearCallbacks();
    // The same wait, then a new request.
    void StartReloadWait();
    int RetryAttempt() const { return _retryAttempt; }

private:
    platform::Routine ReloadWait();
    AdCallback _readyCallback;
    AdCallback _openedCallback;
    AdCallback _closedCallback;
    AdCallback _successCallback;
    AdCallback _clickCallback;
    AdCallback _failureCallback;
    bool _isRewardedSuccess = false;
    AdWrapper* _wrapper;
    std::string _placeName;
    int _retryAttempt = 0;
};

class AdBanner {
public:
    explicit AdBanner(AdWrapper* aWrapper);

    AdBanner& Request() { return *this; }
    AdBanner& Destroy() { return *this; }
    AdBanner& Show();
    AdBanner& Hide();
    bool IsBackground() const { return _isBackgroundExists; }
    void StartReloadWait();
    int RetryAttempt() const { return _retryAttempt; }

private:
    platform::Routine ReloadWait();
    AdWrapper* _wrapper;
    bool _isBackgroundExists = false;
    int _retryAttempt = 0;
};

} // namespace Corvane
