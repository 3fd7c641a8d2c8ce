#pragma once
// Fades, moves and scales of buttons and widgets (labels and sprites are widgets). Each makes
// one tween with the default easing, starting at once; callers chain easing, delay and
// completion on the handle. The two-value forms set the start value first.
// Positions and scales are the target's local ones.
#include "platform/math/vector3.h"
#include "platform/tween/tween.h"
#include "platform/ui/widget.h"
#include "screens/toolkit/ui_button_trigger.h"

namespace Corvane {

platform::TweenHandle DoAlpha(UIButtonTrigger& aTarget, float aAlpha, float aDuration);
platform::TweenHandle DoAlpha(UIButtonTrigger& aTarget, float aFromAlpha, float aToAlpha, float aDuration);
platform::TweenHandle DoPosition(UIButtonTrigger& aTarget, platform::Vector3 aPosition, float aDuration);
platform::TweenHandle DoPosition(UIButtonTrigger& aTarget, platform::Vector3 aFromPosition,
                                 platform::Vector3 aToPosition, float aDuration);
platform::TweenHandle DoScale(UIButtonTrigger& aTarget, platform::Vector3 aScale, float aDuration);
platform::TweenHandle DoScale(UIButtonTrigger& aTarget, platform::Vector3 aFromScale, platform::Vector3 aToScale,
                              float aDuration);

platform::TweenHandle DoAlpha(platform::Widget& aTarget, float aAlpha, float aDuration);
platform::TweenHandle DoAlpha(platform::Widget& aTarget, float aFromAlpha, float aToAlpha, float aDuration);
platform::TweenHandle DoPosition(platform::Widget& aTarget, platform::Vector3 aPosition, float aDuration);
platform::TweenHandle DoPosition(platform::Widget& aTarget, platform::Vector3 aFromPosition,
                                 platform::Vector3 aToPosition, float aDuration);
platform::TweenHandle DoScale(platform::Widget& aTarget, platform::Vector3 aScale, float aDuration);
platform::TweenHandle DoScale(platform::Widget& aTarget, platform::Vector3 aFromScale, platform::Vector3 aToScale,
                              float aDuration);

} // namespace Corvane
