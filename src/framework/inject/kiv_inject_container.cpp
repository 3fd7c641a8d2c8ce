/*
 * Stores registrations in two tables and builds objects from them. One table leads from the
 * requested type and key to an implementing type, the other from the implementing type to its
 * lifetime and shared instance. Resolving goes through both, and creating an object injects its
 * members, which resolves their services in turn, so one call can build a whole tree.
 */
#include "framework/inject/kiv_inject_container.h"

#include <stdexcept>
#include <utility>

#include "platform/base/format.h"

namespace Kivhold::Inject {

namespace {

[[noreturn]] void DuplicateKey(std::string_view aKey) {
    throw std::invalid_argument("An item with the same key has already been added. Key: " + std::string(aKey));
}

} // namespace

KivInjectContainer::TypeData KivInjectContainer::TypeData::Create(const KivType& aType, bool aIsSingleton,
                                                                   std::shared_ptr<void> aInstance) {
    TypeData data;
    data.Instance = std::move(aInstance);
    data.Type = &aType;
    data.IsSingleton = aIsSingleton;
    return data;
}

KivInjectContainer::KivInjectContainer() {
    // Not owning: the container must not keep itself alive.
    std::shared_ptr<void> self(std::shared_ptr<void>{}, static_cast<IServiceLocator*>(this));
    // The pointer is cast to IServiceLocator first because a void pointer must hold the exact
    // address of the type it is registered as, and with several bases that can differ from this.
    Register(nullptr, KivType::Of<IServiceLocator>(), &Upcast<IServiceLocator, IServiceLocator>, true, std::move(self), {});
}

void KivInjectContainer::Register(const KivType* aInterfaceType, const KivType& aType, UpcastFn aUpcast,
                                  bool aIsSingleton, std::shared_ptr<void> aInstance, std::string_view aKey) {
    const KivType& requested = aInterfaceType ? *aInterfaceType : aType;
    auto& byKey = types[requested.Id];
    if (!byKey.emplace(std::string(aKey), Implementation{&aType, aUpcast}).second) DuplicateKey(aKey);
    // There is one entry per implementing type, so a class can be registered only once, even under
    // another interface or key.
    if (!typeDatas.emplace(aType.Id, TypeData::Create(aType, aIsSingleton, std::move(aInstance))).second)
        DuplicateKey(aType.FullName);
}

KivInjectContainer::TypeData& KivInjectContainer::GetTypeData(const KivType& aType) {
    auto found = typeDatas.find(aType.Id);
    if (found != typeDatas.end()) return found->second;
    // Requested and implementing type are the same here, so the void upcast returns the pointer
    // unchanged.
    Register(nullptr, aType, &Upcast<void, void>, false, nullptr, {});
    return typeDatas.at(aType.Id);
}

void* KivInjectContainer::Inject(const KivType& aType, void* aObject) {
    GetTypeData(aType).Type->InjectMembers(*this, aObject);
    return aObject;
}

std::shared_ptr<void> KivInjectContainer::CreateInjected(const KivType& aType) {
    std::shared_ptr<void> instance = aType.Create();
    // Create gives null for abstract types and those without a default constructor, so this shows
    // up on creation, not at registration.
    if (!instance) throw std::runtime_error("No parameterless constructor defined for the type `" + aType.Name + "`.");
    Inject(aType, instance.get());
    return instance;
}

// Makes a new object even for a type registered as a singleton.
std::shared_ptr<void> KivInjectContainer::Setup(const KivType& aType) { return CreateInjected(aType); }

std::shared_ptr<void> KivInjectContainer::Resolve(const KivType& aType, std::string_view aKey) {
    auto entry = types.find(aType.Id);
    if (entry == types.end()) throw std::runtime_error("The type `" + aType.Name + "` is not registered.");
    auto implementation = entry->second.find(aKey);
    if (implementation == entry->second.end())
        throw std::runtime_error(platform::Format(
            "There is no implementation registered with the key `{0}` for the type `{1}`.", aKey, aType.FullName));
    const Implementation impl = implementation->second;
    // References into an unordered_map survive a rehash, so this stays valid if creating the
    // object registers more types.
    TypeData& data = typeDatas.at(impl.Type->Id);
    std::shared_ptr<void> instance;
    if (!data.IsSingleton) {
        instance = CreateInjected(*impl.Type);
    } else {
        // The instance is stored only after its members are filled, so singletons must not inject
        // each other in a circle. One given at registration is returned without being injected
        // here.
        if (!data.Instance) data.Instance = CreateInjected(*impl.Type);
        instance = data.Instance;
    }
    // The same ownership, seen as the requested type.
    return std::shared_ptr<void>(instance, impl.Upcast(instance.get()));
}

} // namespace Kivhold::Inject
