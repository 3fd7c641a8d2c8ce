#pragma once
// Drives the active object on the same object: at its first frame and on the renderer's
// visibility changes, as the flags say.
#include "platform/render/components/visibility_listener.h"
#include "platform/scene/component.h"

namespace Corvane {

class ActiveObject;

class ExecuteOnEnable : public platform::Component, public platform::VisibilityListener {
public:
    bool InitOnStart = false;
    bool ActivateOnStart = false;
    bool ActivateOnBecameVisible = false;
    bool DeactivateOnBecameInvisible = false;

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

protected:
    void OnFirstFrame() override;

private:
    // The first active object on this object, in component order.
    ActiveObject* Target() const;
};

} // namespace Corvane
