#pragma once
// A hidden trigger volume that starts the camera mover on its object the first time a bubble
// enters it; later entries do nothing.
#include "platform/scene/component.h"

namespace Corvane {

class CamMoveTrigger : public platform::Component {
public:
    // A bubble entered the volume. The enter callback calls this for colliders carrying a
    // BubbleItem once the bubble tubes exist.
    void BubbleEntered();

    bool HasFired() const { return _isActive; }

protected:
    void OnFirstFrame() override;

private:
    bool _isActive = false;
};

} // namespace Corvane
