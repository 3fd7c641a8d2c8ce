#pragma once
// What the container knows about a C++ type: its identity, its short and namespace-qualified
// names (dotted, "Corvane.Game"), how to make one and how to fill its injected members.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "framework/inject/inject_attribute.h"

namespace Kivhold::Inject {

class IServiceLocator;

namespace type_detail {

template <class T>
constexpr std::string_view RawName() {
#if defined(__clang__) || defined(__GNUC__)
    std::string_view pretty = __PRETTY_FUNCTION__;
    const std::size_t start = pretty.find("T = ") + 4;
    const std::size_t end = pretty.find_first_of(";]", start);
    return pretty.substr(start, end - start);
#else
#error "type names need __PRETTY_FUNCTION__"
#endif
}

// "a::b::C<x::Y>" -> "a.b.C<x.Y>"
std::string Dotted(std::string_view aCppName);
// The last dotted segment outside template arguments: "a.b.C<x.Y>" -> "C<x.Y>".
std::string ShortName(std::string_view aDottedName);

} // namespace type_detail

struct KivType {
    std::type_index Id;
    std::string Name;
    std::string FullName;
    // A new default-built T, or nothing for abstract and non-default-constructible types.
    std::shared_ptr<void> (*Create)();
    // Resolves and sets every member T lists in InjectMembers().
    void (*InjectMembers)(IServiceLocator& aLocator, void* aObject);

    template <class T>
    static const KivType& Of();

    friend bool operator==(const KivType& a, const KivType& b) { return a.Id == b.Id; }
};

// A type lists the members to inject, base-class ones first, in declaration order:
//   static auto InjectMembers() { return std::tuple_cat(Base::InjectMembers(), std::tuple{Injected(&Me::game)}); }
template <class T>
concept HasInjectMembers = requires { T::InjectMembers(); };

} // namespace Kivhold::Inject

#include "framework/inject/i_service_locator.h"

namespace Kivhold::Inject {

template <class T>
const KivType& KivType::Of() {
    static const KivType type{
        std::type_index(typeid(T)),
        type_detail::ShortName(type_detail::Dotted(type_detail::RawName<T>())),
        type_detail::Dotted(type_detail::RawName<T>()),
        []() -> std::shared_ptr<void> {
            if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
                return std::make_shared<T>();
            } else {
                return nullptr;
            }
        },
        [](IServiceLocator& aLocator, void* aObject) {
            if constexpr (HasInjectMembers<T>) {
                T& self = *static_cast<T*>(aObject);
                std::apply(
                    [&](const auto&... aMember) {
                        (aMember.Set(self, aLocator.Resolve(KivType::Of<typename std::remove_cvref_t<decltype(aMember)>::Service>(),
                                                            aMember.Attribute.Key)),
                         ...);
                    },
                    T::InjectMembers());
            } else {
                (void)aLocator;
                (void)aObject;
            }
        },
    };
    return type;
}

} // namespace Kivhold::Inject
