#pragma once
// Turns on the UI image of its object a moment after the level starts, and off again as soon as
// a screen transition begins, so the image never shows over the transition cover.
#include "platform/flow/event.h"
#include "platform/scene/component.h"

namespace Corvane {

class DelayImageActivate : public platform::Component {
public:
    // Authored: seconds after the first frame.
    float DelayActivate = 1.0f;

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void SetImageEnabled(bool enabled);
    void OnStartTransition();

    platform::Subscription _transition;
};

} // namespace Corvane
