#pragma once
// Drives an active object by whether any camera sees this object's renderer: activates it
// (initializing it first when needed) when it comes into view, deactivates it when it leaves.
#include "level/active/active_object.h"
#include "platform/render/components/visibility_listener.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Corvane {

class ActivatorCameraBecame : public platform::Component, public platform::VisibilityListener {
public:
    // Authored. Without a target, the active object on this object.
    platform::Handle<Corvane::ActiveObject> ActiveObject;
    bool ActivateOnVisible = true;
    bool DeactivateOninvisible = true;

    void ActivateObject(Corvane::ActiveObject& obj);

    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    Corvane::ActiveObject* Target() const;
};

} // namespace Corvane
