#pragma once
// The process's injector, set by the bootstrapper; objects call KivInject::Inject(this).
#include <memory>

#include "framework/inject/i_inject_container.h"
#include "framework/inject/i_injector.h"

namespace Kivhold::Inject {

class KivInject {
public:
    KivInject() = delete;

    static IInjector* Injector() { return _injector.get(); }
    static IInjectContainer* Container() { return dynamic_cast<IInjectContainer*>(_injector.get()); }
    static void SetInjector(std::shared_ptr<IInjector> aInjector) { _injector = std::move(aInjector); }

    // Without an injector nothing is filled and an error is logged.
    template <class T>
    static T* Inject(T* aObject) {
        if (!Ready(KivType::Of<T>())) return aObject;
        return _injector->Inject<T>(aObject);
    }
    // The same for scene components.
    template <class T>
    static T* InjectMono(T* aObject) {
        return Inject<T>(aObject);
    }

private:
    static bool Ready(const KivType& aType);

    static inline std::shared_ptr<IInjector> _injector;
};

} // namespace Kivhold::Inject
