#pragma once
// A level component with the two lifecycle flags. Nothing enforces Initialize before
// Activate; overrides call the base first, then do their own work.
#include "level/active/i_active_object.h"
#include "platform/scene/component.h"

namespace Corvane {

class ActiveObject : public platform::Component, public IActiveObject {
public:
    bool IsActive = false;
    bool IsInitialized = false;

    void Initialize() override { IsInitialized = true; }
    void Activate() override { IsActive = true; }
    void Deactivate() override { IsActive = false; }

protected:
    // Only subclasses are made: an active object is always some level component.
    ActiveObject() = default;
};

} // namespace Corvane
