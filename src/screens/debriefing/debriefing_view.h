#pragma once
// The win screen: darkens the level and pops up the reward with the multiplier roller, a claim
// button and a no-thanks button.
#include "platform/flow/event.h"
#include "platform/math/vector3.h"
#include "screens/debriefing/roller_enlarger.h"
#include "screens/debriefing/ui_confetti.h"
#include "screens/toolkit/panel_screen_view.h"

namespace Corvane {

class DebriefingView : public PanelScreenView {
public:
    static constexpr float kBackgroundAlpha = 0.75f;

    platform::Event<> EventClaim;
    platform::Event<> EventNoThanks;

    // Authored.
    platform::Handle<platform::Sprite> lblBackLevel;
    platform::Handle<platform::Label> lblReward;
    platform::Handle<platform::Sprite> coins;
    platform::Handle<RollerEnlarger> roller;
    platform::Handle<UIButtonTrigger> btnClaim;
    platform::Handle<UIButtonTrigger> btnNoThanks;
    // Above the darkening, with the flying coins.
    platform::Handle<UiConfetti> confetti;

    DebriefingView& Show();
    DebriefingView& Hide();
    void ShowClaimButton(bool aValue) { ShowButton(btnClaim.Get(), aValue, _tweenClaim); }
    void ShowNoThanksButton(bool aValue) { ShowButton(btnNoThanks.Get(), aValue, _tweenNoThanks); }
    // Where the reward's coin icon sits in the view's space: where the flying coins start.
    platform::Vector3 GetCoinsIconPosition() const;

    // The target, rounded half to even.
    int RewardValue() const;
    // Counts the label towards it; never below 0.
    void SetRewardValue(int aValue);
    float DisplayedReward() const { return _displayReward; }

protected:
    void OnFrame() override;

private:
    void ClaimClicked() { EventClaim.Raise(); }
    void NoThanksClicked() { EventNoThanks.Raise(); }
    void WriteReward();

    bool _isHasHandlers = false;
    float _reward = 0.0f;
    float _displayReward = 0.0f;
    bool _isAnimateReward = false;
    platform::TweenHandle _tweenClaim;
    platform::TweenHandle _tweenNoThanks;
};

} // namespace Corvane
