/*
 * Places a pooled row at its own position plus the list's scroll offset, and fades its two arrows
 * in and out. Each arrow has its own tween, so one can appear while the other fades.
 */
#include "screens/leaderboard/leadboard_row.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

// The flag and the active state change together, so a free row in the pool is not drawn.
void LeadboardRow::IsUsed(bool aUsed) {
    _isUsed = aUsed;
    SetActive(aUsed);
}

void LeadboardRow::SetScroll(float aY) {
    platform::Vector3 p = GetTransform().LocalPosition();
    p.y = _position + aY;
    GetTransform().SetLocalPosition(p);
}

void LeadboardRow::HideIndicators() {
    _tweenUp.Kill();
    _tweenDown.Kill();
    if (platform::Sprite* up = sprUp.Get()) up->Object().SetActive(false);
    if (platform::Sprite* down = sprDown.Get()) down->Object().SetActive(false);
}

// The earlier tween is killed first, or a running fade-out could switch off an arrow that has just
// been shown.
void LeadboardRow::Indicator(platform::Sprite* aSprite, bool aValue, platform::TweenHandle& aTween) {
    if (!aSprite) return;
    aTween.Kill();
    if (aValue) {
        aSprite->Object().SetActive(true);
        aTween = DoAlpha(*aSprite, 1.0f, 0.25f);
        aTween.SetEase(platform::Ease::OutSine);
        return;
    }
    // The sprite may be gone when the fade ends, so the callback holds a handle.
    platform::Handle<platform::Sprite> sprite(aSprite);
    aTween = DoAlpha(*aSprite, 0.0f, 0.25f);
    aTween.SetEase(platform::Ease::OutSine);
    aTween.OnComplete([sprite] {
        if (platform::Sprite* s = sprite.Get()) s->Object().SetActive(false);
    });
}

void LeadboardRow::ShowUpIndicator(bool aValue) { Indicator(sprUp.Get(), aValue, _tweenUp); }
void LeadboardRow::ShowDownIndicator(bool aValue) { Indicator(sprDown.Get(), aValue, _tweenDown); }

} // namespace Corvane
