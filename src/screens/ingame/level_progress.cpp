/*
 * Keeps a target progress and a displayed one, and moves the fill and the marker by the displayed
 * one. An eased change just sets the target and a flag; the frame update then closes the gap and
 * clears the flag, while a jump sets both values and redraws at once.
 */
#include "screens/ingame/level_progress.h"
#include "platform/scene/transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/utils/kiv_math.h"
#include "platform/scene/world.h"
#include "screens/ingame/cash_bar.h"

namespace Corvane {

void LevelProgress::SetCurrentLevel(int aValue) {
    _currentLevel = aValue;
    if (platform::Label* label = currentLevel.Get()) label->SetText(std::to_string(aValue));
}

void LevelProgress::SetNextLevel(int aValue) {
    _nextLevel = aValue;
    if (platform::Label* label = nextLevel.Get()) label->SetText(std::to_string(aValue));
}

void LevelProgress::SetProgressNow(float aValue) {
    _progress = aValue;
    _displayProgress = aValue;
    _isAnimate = false;
    UpdateVisual();
}

void LevelProgress::SetProgress(float aValue) {
    _progress = aValue;
    _isAnimate = true;
}

void LevelProgress::OnFrame() {
    if (!_isAnimate) return;
    // Clamped so that a frame longer than 0.25 s lands on the target and does not overshoot it.
    const float t = std::clamp(GetWorld()->GetTime().DeltaTime() * 4.0f, 0.0f, 1.0f);
    _displayProgress += (_progress - _displayProgress) * t;
    // Easing by a share of the rest would never quite arrive, so the last hundredth is snapped.
    if (std::fabs(_displayProgress - _progress) < 0.01f) {
        _displayProgress = _progress;
        _isAnimate = false;
    }
    UpdateVisual();
}

void LevelProgress::UpdateVisual() {
    // With an offset of 0.125, progress 0 fills 0.125, 0.5 fills 0.5 and 1 fills 0.875.
    if (platform::Sprite* bar = fill.Get())
        bar->SetFillAmount(Kivhold::Utils::KivMath::Remap(_displayProgress, 0.0f, 1.0f, fillOffset, 1.0f - fillOffset));
    if (platform::Sprite* marker = roller.Get()) {
        // The sum of magnitudes is the track length only while the start is not above zero and the
        // end not below it: -198 and 198 give 396, so progress 0.5 puts the marker at 0.
        const float x = (std::fabs(rollerStartPosition) + std::fabs(rollerEndPosition)) * _displayProgress + rollerStartPosition;
        marker->GetTransform().SetLocalPosition({x, 0, 0});
    }
}

void LevelProgress::Show(bool aValue) {
    if (aValue)
        if (platform::Widget* box = container.Get()) box->SetAlpha(0.0f);
    SlideContainer(*this, container.Get(), aValue, _tweenPosition, _tweenAlpha);
}

} // namespace Corvane
