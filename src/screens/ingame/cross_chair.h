#pragma once
// A cross-hair whose parts snap outwards on a shot and ease back along a curve.
#include <vector>

#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"
#include "platform/tween/curve.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

struct CrossChairItem {
    platform::Handle<platform::Transform> transform;
    platform::Vector3 defaultPos;
    platform::Vector3 outPos;
};

class CrossChair : public UIElement {
public:
    // Authored.
    platform::Curve animationCurve;
    float animationTime = 0.25f;
    std::vector<CrossChairItem> items;

    void ShotAnimation();

protected:
    void OnFrame() override;

private:
    bool _isAnimate = false;
    double _time = 0.0;
};

} // namespace Corvane
