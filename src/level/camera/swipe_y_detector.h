#pragma once
// Measures horizontal drags of the pointer while active: a step every frame the pointer is
// held, then a decaying step every frame after release. Moving the finger right gives a
// negative step.
#include "level/active/active_object.h"
#include "platform/flow/event.h"

namespace Corvane {

class SwipeYDetector : public ActiveObject {
public:
    platform::Event<float> EventSwipe;
    platform::Event<float> EventSlowdown;
    platform::Event<> EventDown;
    platform::Event<> EventUp;

    // Authored.
    bool allowScreenWidth = false;  // steps in screen widths instead of pixels
    float SlowDownKoeffOnUp = 0.0f;
    float Koeff = 1.0f;

protected:
    void OnFrame() override;

private:
    float _deltaX = 0.0f;
    float _lastX = 0.0f;
};

} // namespace Corvane
