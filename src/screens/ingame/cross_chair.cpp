/*
 * Throws the cross-hair parts to their outer places at once on a shot, then blends them back to
 * rest along the authored curve, frame by frame.
 */
#include "screens/ingame/cross_chair.h"

#include <algorithm>

#include "platform/scene/world.h"

namespace Corvane {

void CrossChair::ShotAnimation() {
    _time = GetWorld()->GetTime().GameTime();
    _isAnimate = true;
    for (const CrossChairItem& item : items)
        if (platform::Transform* t = item.transform.Get()) t->SetLocalPosition(item.outPos);
}

void CrossChair::OnFrame() {
    if (!_isAnimate) return;
    const float elapsed = static_cast<float>(GetWorld()->GetTime().GameTime() - _time);
    const float e = std::clamp(animationCurve.Evaluate(elapsed / animationTime), 0.0f, 1.0f);
    for (const CrossChairItem& item : items)
        if (platform::Transform* t = item.transform.Get()) t->SetLocalPosition(item.outPos + (item.defaultPos - item.outPos) * e);
    // Tested after the placing, so the parts still get a last position with the curve read past
    // its end.
    if (elapsed > animationTime) _isAnimate = false;
}

} // namespace Corvane
