/*
 * Carries out the calls the game makes on the interstitial, rewarded and banner units. Setters and
 * shows return the unit itself, so calls can be chained, and a callback set twice keeps the later
 * one. The reload waits are coroutines handed to the AdWrapper a unit was built with, and each
 * unit counts its own attempts.
 */
#include "monetisation/ads/ad_units.h"

#include <algorithm>

#include "monetisation/ads/ad_wrapper.h"
#include "platform/scene/world.h"
#include "shell/log/log.h"

namespace Corvane {
namespace {

constexpr const char* kInterTag = "[AdInterstitial]";
constexpr const char* kRewardedTag = "[AdRewarded]";
constexpr const char* kBannerTag = "[AdBanner]";

const char* BoolText(bool aValue) { return aValue ? "True" : "False"; }

// 2^min(6, attempt) seconds: 2, 4, 8, 16, 32, then 64 for every later attempt.
double ReloadSeconds(int aAttempt) { return static_cast<double>(1 << std::min(6, aAttempt)); }

// Without a wrapper there is no component to run the routine on, so the wait is dropped and
// nothing is reported.
void StartOn(AdWrapper* aWrapper, platform::Routine aRoutine) {
    if (aWrapper) aWrapper->StartRoutine(std::move(aRoutine));
}

} // namespace

AdInterstitial::AdInterstitial(AdWrapper* aWrapper) : _wrapper(aWrapper) {
    A::Verbose("Initialized.", kInterTag);
}

AdInterstitial& AdInterstitial::Request(bool) { return *this; }

// Show does not stamp the time, so pacing by LastInterstitialTime depends on this call. The value
// stays at -1 until the first reset; with no current world it becomes 0.
AdInterstitial& AdInterstitial::ResetInterval() {
    platform::World* world = platform::World::CurrentOrNull();
    _lastInterstitialTime = world ? static_cast<float>(world->GetTime().RealTimeSinceStartup()) : 0.0f;
    return *this;
}

AdInterstitial& AdInterstitial::Show(const std::string& aPlaceName) {
    _placeName = aPlaceName;
    A::Verbose("Show on `" + aPlaceName + "` place.", kInterTag);
    return *this;
}

AdInterstitial& AdInterstitial::OnReady(AdCallback aCallback) {
    _readyCallback = std::move(aCallback);
    return *this;
}
AdInterstitial& AdInterstitial::OnOpened(AdCallback aCallback) {
    _openedCallback = std::move(aCallback);
    return *this;
}
AdInterstitial& AdInterstitial::OnClosed(AdCallback aCallback) {
    _closedCallback = std::move(aCallback);
    return *this;
}
AdInterstitial& AdInterstitial::ClearCallbacks() {
    _readyCallback = nullptr;
    _openedCallback = nullptr;
    _closedCallback = nullptr;
    return *this;
}

AdRewarded::AdRewarded(AdWrapper* aWrapper) : _wrapper(aWrapper) {
    A::Verbose("Initialized.", kRewardedTag);
    Request(true);
}

AdRewarded& AdRewarded::Request(bool aForce) {
    A::Verbose(std::string("Request, isForce: ") + BoolText(aForce), kRewardedTag);
    return *this;
}

AdRewarded& AdRewarded::Show(const std::string& aPlaceName) {
    _placeName = aPlaceName;
    // Cleared on each show, so IsGotReward cannot report the outcome of an earlier one.
    _isRewardedSuccess = false;
    A::Verbose("Show on `" + aPlaceName + "`.", kRewardedTag);
    return *this;
}

AdRewarded& AdRewarded::OnReady(AdCallback aCallback) {
    _readyCallback = std::move(aCallback);
    return *this;
}
AdRewarded& AdRewarded::OnOpened(AdCallback aCallback) {
    _openedCallback = std::move(aCallback);
    return *this;
}
AdRewarded& AdRewarded::OnClosed(AdCallback aCallback) {
    _closedCallback = std::move(aCallback);
    return *this;
}
AdRewarded& AdRewarded::OnSuccess(AdCallback aCallback) {
    _successCallback = std::move(aCallback);
    return *this;
}
AdRewarded& AdRewarded::OnFailure(AdCallback aCallback) {
    _failureCallback = std::move(aCallback);
    return *this;
}
AdRewarded& AdRewarded::OnClick(AdCallback aCallback) {
    _clickCallback = std::move(aCallback);
    return *this;
}
AdRewarded& AdRewarded::ClearCallbacks() {
    // Each chain assigns from the right: the last member takes nullptr and the others copy the
    // empty function.
    _readyCallback = _openedCallback = _closedCallback = nullptr;
    _successCallback = _clickCallback = _failureCallback = nullptr;
    return *this;
}

AdBanner::AdBanner(AdWrapper* aWrapper) : _wrapper(aWrapper) {
    A::Verbose("Initialized.", kBannerTag);
}

AdBanner& AdBanner::Show() {
    // hideBanner only silences the log line; without a wrapper the banner counts as not hidden.
    if (!(_wrapper && _wrapper->hideBanner)) A::Verbose("Show.", kBannerTag);
    return *this;
}

AdBanner& AdBanner::Hide() {
    A::Verbose("Hide.", kBannerTag);
    _isBackgroundExists = false;
    return *this;
}

void AdInterstitial::StartReloadWait() { StartOn(_wrapper, ReloadWait()); }

platform::Routine AdInterstitial::ReloadWait() {
    // Counted before the wait, so the first one uses attempt 1 and lasts 2 s. Nothing resets the
    // counter, so the next call goes on with 4 s.
    ++_retryAttempt;
    co_await platform::WaitSeconds(ReloadSeconds(_retryAttempt));
}

void AdRewarded::StartReloadWait() { StartOn(_wrapper, ReloadWait()); }

platform::Routine AdRewarded::ReloadWait() {
    ++_retryAttempt;
    co_await platform::WaitSeconds(ReloadSeconds(_retryAttempt));
    A::Verbose("Wait for reload. Attempt: " + std::to_string(_retryAttempt), kRewardedTag);
    // One call gives one retry: the request starts no further wait, so another attempt needs a new
    // StartReloadWait.
    Request(false);
}

void AdBanner::StartReloadWait() { StartOn(_wrapper, ReloadWait()); }

platform::Routine AdBanner::ReloadWait() {
    // The same growing wait as the interstitial's; it ends without making a request.
    ++_retryAttempt;
    co_await platform::WaitSeconds(ReloadSeconds(_retryAttempt));
}

} // namespace Corvane
