/*
 * Keeps the star's selected flag and animates the sprite only when that flag changes. The trigger
 * on the same object supplies the taps, which go out with Index; a tap selects nothing by itself,
 * as that is left to the caller of SetActivity.
 */
#include "screens/rate_us/star_button.h"

#include "platform/scene/transform.h"
#include "screens/toolkit/tween_extensions.h"

namespace Corvane {

using platform::Ease;
using platform::Vector3;

void StarButton::OnCreated() {
    Initialize();
    _trigger = Object().Get<UIButtonTrigger>();
    if (UIButtonTrigger* trigger = _trigger.Get()) trigger->EventClick.Add(this, &StarButton::Clicked);
}

void StarButton::SetActivity(bool aActivity) {
    platform::Sprite* star = sprStar.Get();
    // A star already in the wanted state starts no tween, so tapping it again does not replay the
    // pop.
    if (star && aActivity && !_isSelected) {
        star->Object().SetActive(true);
        _tweenAlpha.Kill();
        _tweenAlpha = DoAlpha(*star, 0.0f, 1.0f, kPopTime);
        _tweenAlpha.SetEase(Ease::OutBack);
        _tweenScale.Kill();
        _tweenScale = DoScale(*star, Vector3{0, 0, 0}, Vector3{1, 1, 1}, kPopTime);
        _tweenScale.SetEase(Ease::OutBack);
    } else if (star && !aActivity && _isSelected) {
        _tweenAlpha.Kill();
        _tweenAlpha = DoAlpha(*star, 1.0f, 0.0f, kPopTime);
        _tweenAlpha.SetEase(Ease::OutBack);
        _tweenScale.Kill();
        _tweenScale = DoScale(*star, Vector3{1, 1, 1}, Vector3{0, 0, 0}, kPopTime);
        _tweenScale.SetEase(Ease::OutBack).OnComplete([star = platform::Handle<platform::Sprite>(star)] {
            if (platform::Sprite* s = star.Get()) s->Object().SetActive(false);
        });
    }
    // Changes at once, before the animation ends and even without a star sprite, so a count taken
    // right after a tap is correct.
    _isSelected = aActivity;
}

void StarButton::Reset() {
    _tweenAlpha.Kill();
    _tweenScale.Kill();
    if (platform::Sprite* star = sprStar.Get()) star->Object().SetActive(false);
    _isSelected = false;
}

} // namespace Corvane
