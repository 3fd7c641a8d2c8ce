#pragma once
#include "framework/inject/kiv_type.h"

namespace Kivhold::Inject {

class IInjector {
public:
    virtual ~IInjector() = default;

    // Fills the members aType lists on aObject (which points at an aType) and returns it.
    virtual void* Inject(const KivType& aType, void* aObject) = 0;

    // By the static type at the call site: a base class injecting `this` fills only what the
    // base lists.
    template <class T>
    T* Inject(T* aObject) {
        return static_cast<T*>(Inject(KivType::Of<T>(), static_cast<void*>(aObject)));
    }
};

} // namespace Kivhold::Inject
