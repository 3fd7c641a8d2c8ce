#pragma once
// The boot scene's component that makes the process's one container as soon as its object is
// created, before any first-frame hook, and lets the game register its services.
#include "framework/inject/i_inject_container.h"
#include "platform/scene/component.h"

namespace Kivhold::Inject {

class KivAbstractBootstrapper : public platform::Component {
public:
    virtual void Configure(IInjectContainer& aContainer) = 0;

protected:
    void OnCreated() override;
};

// Makes KivAbstractBootstrapper known to the type registry, so the game's bootstrapper can be
// registered as derived from it. Safe to call more than once.
void RegisterInjectTypes();

} // namespace Kivhold::Inject
