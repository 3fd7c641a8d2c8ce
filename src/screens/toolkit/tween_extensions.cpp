/*
 * Adapts buttons and widgets to the platform's tween functions, so views can animate either
 * through the same three names. Overload resolution picks the target kind: labels and sprites bind
 * to the widget forms, while a button, which is a component beside its widget, has its own. Fades
 * run through getter and setter closures; moves and scales act directly on the target's transform.
 * The forms without a start value continue from the current state, which suits an exit that
 * interrupts an entrance. No call here stops an earlier tween, so callers keep the handle and kill
 * it before starting another on the same property.
 */
#include "screens/toolkit/tween_extensions.h"

#include "platform/tween/tweens.h"

using platform::TweenHandle;
using platform::Vector3;

namespace Corvane {
namespace {

// The button's alpha goes through its own property, which initializes it.
std::function<float()> AlphaGetter(UIButtonTrigger& aTarget) {
    // The closure holds a reference, so the button has to outlive any use of it; the same goes for
    // the three below.
    return [&aTarget] { return aTarget.Alpha(); };
}
std::function<void(float)> AlphaSetter(UIButtonTrigger& aTarget) {
    return [&aTarget](float aValue) { aTarget.SetAlpha(aValue); };
}
std::function<float()> AlphaGetter(platform::Widget& aTarget) {
    return [&aTarget] { return aTarget.Alpha(); };
}
std::function<void(float)> AlphaSetter(platform::Widget& aTarget) {
    return [&aTarget](float aValue) { aTarget.SetAlpha(aValue); };
}

} // namespace

TweenHandle DoAlpha(UIButtonTrigger& aTarget, float aAlpha, float aDuration) {
    // The target's address goes along with the closures, since they alone don't tell the tween
    // which object they belong to.
    return platform::FadeTo(AlphaGetter(aTarget), AlphaSetter(aTarget), aAlpha, aDuration, &aTarget);
}
TweenHandle DoAlpha(UIButtonTrigger& aTarget, float aFromAlpha, float aToAlpha, float aDuration) {
    return platform::FadeFromTo(AlphaGetter(aTarget), AlphaSetter(aTarget), aFromAlpha, aToAlpha, aDuration, &aTarget);
}
TweenHandle DoPosition(UIButtonTrigger& aTarget, Vector3 aPosition, float aDuration) {
    return platform::MoveTo(aTarget.GetTransform(), aPosition, aDuration, platform::Space::Local);
}
TweenHandle DoPosition(UIButtonTrigger& aTarget, Vector3 aFromPosition, Vector3 aToPosition, float aDuration) {
    return platform::MoveFromTo(aTarget.GetTransform(), aFromPosition, aToPosition, aDuration, platform::Space::Local);
}
TweenHandle DoScale(UIButtonTrigger& aTarget, Vector3 aScale, float aDuration) {
    // The button's press animation writes the same local scale through a private tween, and
    // neither stops the other, so avoid running both at once.
    return platform::ScaleTo(aTarget.GetTransform(), aScale, aDuration);
}
TweenHandle DoScale(UIButtonTrigger& aTarget, Vector3 aFromScale, Vector3 aToScale, float aDuration) {
    return platform::ScaleFromTo(aTarget.GetTransform(), aFromScale, aToScale, aDuration);
}

TweenHandle DoAlpha(platform::Widget& aTarget, float aAlpha, float aDuration) {
    return platform::FadeTo(AlphaGetter(aTarget), AlphaSetter(aTarget), aAlpha, aDuration, &aTarget);
}
TweenHandle DoAlpha(platform::Widget& aTarget, float aFromAlpha, float aToAlpha, float aDuration) {
    return platform::FadeFromTo(AlphaGetter(aTarget), AlphaSetter(aTarget), aFromAlpha, aToAlpha, aDuration, &aTarget);
}
TweenHandle DoPosition(platform::Widget& aTarget, Vector3 aPosition, float aDuration) {
    // Local space keeps the end point relative to the parent, which is how PanelScreenView
    // computes its strip positions.
    return platform::MoveTo(aTarget.GetTransform(), aPosition, aDuration, platform::Space::Local);
}
TweenHandle DoPosition(platform::Widget& aTarget, Vector3 aFromPosition, Vector3 aToPosition, float aDuration) {
    return platform::MoveFromTo(aTarget.GetTransform(), aFromPosition, aToPosition, aDuration, platform::Space::Local);
}
TweenHandle DoScale(platform::Widget& aTarget, Vector3 aScale, float aDuration) {
    return platform::ScaleTo(aTarget.GetTransform(), aScale, aDuration);
}
TweenHandle DoScale(platform::Widget& aTarget, Vector3 aFromScale, Vector3 aToScale, float aDuration) {
    return platform::ScaleFromTo(aTarget.GetTransform(), aFromScale, aToScale, aDuration);
}

} // namespace Corvane
