/*
 * Drives the win panel's buttons and its counting reward label. Clicks are passed on as EventClaim
 * and EventNoThanks for the controller to act on. SetRewardValue sets a target, and OnFrame eases
 * the displayed number towards it and writes the label until the two meet.
 */
#include "screens/debriefing/debriefing_view.h"

#include <algorithm>
#include <cmath>

#include "platform/base/culture.h"
#include "platform/base/number_text.h"
#include "platform/scene/world.h"
#include "screens/toolkit/view_position.h"

namespace Corvane {

DebriefingView& DebriefingView::Show() {
    if (!_isHasHandlers) {
        if (UIButtonTrigger* button = btnClaim.Get()) button->EventClick.Add(this, &DebriefingView::ClaimClicked);
        if (UIButtonTrigger* button = btnNoThanks.Get()) button->EventClick.Add(this, &DebriefingView::NoThanksClicked);
        _isHasHandlers = true;
    }
    if (UIButtonTrigger* button = btnClaim.Get()) {
        // Stops a tween still running on the button, which could otherwise change the alpha after
        // it is set back to 1. The controller brings the no-thanks button back itself before
        // calling Show.
        _tweenClaim.Kill();
        button->SetActive(true);
        button->SetAlpha(1.0f);
    }
    ShowPanel(kBackgroundAlpha);
    return *this;
}

DebriefingView& DebriefingView::Hide() {
    if (_isHasHandlers) {
        if (UIButtonTrigger* button = btnClaim.Get()) button->EventClick.Remove(this, &DebriefingView::ClaimClicked);
        if (UIButtonTrigger* button = btnNoThanks.Get()) button->EventClick.Remove(this, &DebriefingView::NoThanksClicked);
        _isHasHandlers = false;
    }
    HidePanel();
    return *this;
}

platform::Vector3 DebriefingView::GetCoinsIconPosition() const {
    const platform::Sprite* icon = coins.Get();
    return icon ? PositionInView(icon->GetTransform(), GetTransform()) : platform::Vector3{};
}

// Reads the target and not the number on the label, so coins can be subtracted correctly while the
// label is still counting.
int DebriefingView::RewardValue() const { return static_cast<int>(std::nearbyint(_reward)); }

void DebriefingView::SetRewardValue(int aValue) {
    _reward = static_cast<float>(std::max(aValue, 0));
    _isAnimateReward = true;
}

void DebriefingView::OnFrame() {
    if (!_isAnimateReward) return;
    // The rate uses the physics step's length, not the frame's, as the screen always has.
    const float t = std::clamp(GetWorld()->GetTime().FixedDeltaTime() * 4.0f, 0.0f, 1.0f);
    // Covers a fixed share of the remaining gap per frame. With a physics step of 0.02 s, t is
    // 0.08, so a count from 0 to 50 shows 4, then 7.68.
    _displayReward += (_reward - _displayReward) * t;
    // The steps shrink with the gap, so the last 0.1 is snapped to let the animation end.
    if (std::fabs(_displayReward - _reward) < 0.1f) {
        _displayReward = _reward;
        _isAnimateReward = false;
    }
    WriteReward();
}

void DebriefingView::WriteReward() {
    if (platform::Label* label = lblReward.Get())
        label->SetText(platform::FormatCustom(_displayReward, "0", platform::CurrentCulture()));
}

} // namespace Corvane
