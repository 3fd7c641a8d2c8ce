#pragma once
// Marks a member for injection. C++ has no attributes to scan, so a type lists its marked
// members next to their declarations with Injected(&Type::member[, InjectAttribute("key")]).
#include <memory>
#include <string_view>
#include <tuple>
#include <utility>

namespace Kivhold::Inject {

struct InjectAttribute {
    InjectAttribute() = default;
    explicit InjectAttribute(std::string_view aKey) : Key(aKey) {}

    std::string_view Key;  // empty: the registration made without a key
};

template <class Owner, class S>
struct InjectMember {
    using Service = S;

    std::shared_ptr<S> Owner::*Member;
    InjectAttribute Attribute;

    template <class T>
    void Set(T& aObject, const std::shared_ptr<void>& aService) const {
        aObject.*Member = std::static_pointer_cast<S>(aService);
    }
};

template <class Owner, class S>
InjectMember<Owner, S> Injected(std::shared_ptr<S> Owner::*aMember, InjectAttribute aAttribute = {}) {
    return {aMember, aAttribute};
}

} // namespace Kivhold::Inject
