/*
 * Creates the container, publishes it as the process's injector and then hands it to the derived
 * class to fill.
 */
#include "framework/inject/kiv_abstract_bootstrapper.h"

#include <memory>

#include "framework/inject/kiv_inject.h"
#include "framework/inject/kiv_inject_container.h"
#include "platform/scene/type_registry.h"

namespace Kivhold::Inject {

void KivAbstractBootstrapper::OnCreated() {
    auto container = std::make_shared<KivInjectContainer>();
    // Set before Configure, so that objects built during registration can already call
    // KivInject::Inject.
    KivInject::SetInjector(container);
    Configure(*container);
}

void RegisterInjectTypes() {
    // The static's initializer runs once, so later calls do nothing.
    static const bool registered = [] {
        platform::TypeRegistry::Global().AddComponentType<KivAbstractBootstrapper>("KivAbstractBootstrapper");
        return true;
    }();
    (void)registered;
}

} // namespace Kivhold::Inject
