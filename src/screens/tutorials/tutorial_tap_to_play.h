#pragma once
// A hand that presses down and lets go with a ripple under the finger, then rests half a
// second, over and over, to invite a tap. It starts by itself and pauses while inactive.
#include <memory>

#include "platform/math/vector3.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"
#include "platform/tween/curve.h"
#include "platform/ui/sprite.h"
#include "screens/toolkit/ui_element.h"

namespace Kivhold::Tasks {
class KivTaskManager;
}

namespace Corvane {

class TutorialTapToPlay : public UIElement {
public:
    static constexpr float kRest = 0.5f;

    // Authored.
    platform::Handle<platform::Transform> handPivot;
    float rotationDuration = 0.3f;  // per half cycle
    platform::Vector3 fromRotation;  // rest pose, Euler degrees
    platform::Vector3 toRotation;    // pressed pose
    platform::Curve rotationCurve;
    // The UI draws no rotation, so the press also moves the hand this far (local units).
    platform::Vector3 pressOffset;
    platform::Handle<platform::Sprite> handWave;
    platform::Vector3 fromScale{1, 1, 1};
    platform::Vector3 toScale{1, 1, 1};
    float waveDuration = 0.0f;  // carried, unused
    platform::Curve waveCurve;  // carried, unused

    ~TutorialTapToPlay() override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool Press();
    bool Release();
    void Pose(platform::Vector3 aFrom, platform::Vector3 aTo, float aValue, float aPressed);

    float _time = 0.0f;
    platform::Vector3 _handRest;
    std::shared_ptr<Kivhold::Tasks::KivTaskManager> _tasks;
};

} // namespace Corvane
