#pragma once
// The service container. Any type can be injected without being registered: the first
// injection registers it under the empty key, which also makes it resolvable.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "framework/inject/i_inject_container.h"
#include "framework/inject/i_injector.h"
#include "framework/inject/i_service_locator.h"

namespace Kivhold::Inject {

class KivInjectContainer final : public IInjectContainer, public IServiceLocator, public IInjector {
public:
    struct TypeData {
        std::shared_ptr<void> Instance;  // points at the implementing type
        const KivType* Type = nullptr;
        bool IsSingleton = false;

        static TypeData Create(const KivType& aType, bool aIsSingleton, std::shared_ptr<void> aInstance);
    };

    KivInjectContainer();

    using IInjectContainer::Register;
    using IInjector::Inject;
    using IServiceLocator::Resolve;

    std::shared_ptr<void> Resolve(const KivType& aType, std::string_view aKey) override;
    void* Inject(const KivType& aType, void* aObject) override;

    // A new aType, injected.
    std::shared_ptr<void> Setup(const KivType& aType);
    template <class T>
    std::shared_ptr<T> Setup() {
        return std::static_pointer_cast<T>(Setup(KivType::Of<T>()));
    }

protected:
    void Register(const KivType* aInterfaceType, const KivType& aType, UpcastFn aUpcast, bool aIsSingleton,
                  std::shared_ptr<void> aInstance, std::string_view aKey) override;

private:
    struct Implementation {
        const KivType* Type;
        UpcastFn Upcast;
    };

    TypeData& GetTypeData(const KivType& aType);
    std::shared_ptr<void> CreateInjected(const KivType& aType);

    std::unordered_map<std::type_index, std::map<std::string, Implementation, std::less<>>> types;
    std::unordered_map<std::type_index, TypeData> typeDatas;
};

} // namespace Kivhold::Inject
