#pragma once
#include <memory>
#include <string_view>

namespace Kivhold::Inject {

struct KivType;

class IServiceLocator {
public:
    virtual ~IServiceLocator() = default;

    // The service registered for aType under aKey, as a pointer to aType. Throws
    // std::runtime_error when there is none.
    virtual std::shared_ptr<void> Resolve(const KivType& aType, std::string_view aKey) = 0;

    template <class T>
    std::shared_ptr<T> Resolve(std::string_view aKey = {});
};

} // namespace Kivhold::Inject

#include "framework/inject/kiv_type.h"

namespace Kivhold::Inject {

template <class T>
std::shared_ptr<T> IServiceLocator::Resolve(std::string_view aKey) {
    return std::static_pointer_cast<T>(Resolve(KivType::Of<T>(), aKey));
}

} // namespace Kivhold::Inject
