#pragma once
// Registration: by type, by interface and implementation, under an optional key; plain (a new
// object per resolve) or singleton (one object, made on the first resolve or given).
#include <memory>
#include <string_view>
#include <type_traits>

#include "framework/inject/kiv_type.h"

namespace Kivhold::Inject {

class IInjectContainer {
public:
    virtual ~IInjectContainer() = default;

    template <class T>
    void Register() {
        Register(nullptr, KivType::Of<T>(), &Upcast<T, T>, false, nullptr, {});
    }
    template <class TInterface, class TClass>
    void Register(std::string_view aKey = {}) {
        static_assert(std::is_base_of_v<TInterface, TClass>, "TClass must implement TInterface");
        Register(&KivType::Of<TInterface>(), KivType::Of<TClass>(), &Upcast<TInterface, TClass>, false, nullptr, aKey);
    }
    template <class T>
    void RegisterSingleton() {
        Register(nullptr, KivType::Of<T>(), &Upcast<T, T>, true, nullptr, {});
    }
    template <class T>
    void RegisterSingleton(std::shared_ptr<T> aInstance, std::string_view aKey = {}) {
        Register(nullptr, KivType::Of<T>(), &Upcast<T, T>, true, std::static_pointer_cast<void>(std::move(aInstance)), aKey);
    }
    template <class TInterface, class TClass>
    void RegisterSingleton(std::string_view aKey = {}) {
        static_assert(std::is_base_of_v<TInterface, TClass>, "TClass must implement TInterface");
        Register(&KivType::Of<TInterface>(), KivType::Of<TClass>(), &Upcast<TInterface, TClass>, true, nullptr, aKey);
    }

    // From a pointer to the implementing type to a pointer to the requested one.
    using UpcastFn = void* (*)(void*);

protected:
    // aInterfaceType null: requested under aType itself. aInstance points at an aType.
    virtual void Register(const KivType* aInterfaceType, const KivType& aType, UpcastFn aUpcast, bool aIsSingleton,
                          std::shared_ptr<void> aInstance, std::string_view aKey) = 0;

    template <class TInterface, class TClass>
    static void* Upcast(void* aObject) {
        return static_cast<TInterface*>(static_cast<TClass*>(aObject));
    }
};

} // namespace Kivhold::Inject
