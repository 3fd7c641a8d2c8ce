#pragma once
// "An element or nothing" for the list and array helpers: element types that can already be
// null (raw and smart pointers, callbacks) come back as themselves, null meaning nothing; every
// other type comes back in a std::optional.
#include <concepts>
#include <cstddef>
#include <optional>
#include <type_traits>

namespace Kivhold::Extensions {

template <class T>
concept NullableElement =
    std::is_pointer_v<T> || (std::is_constructible_v<T, std::nullptr_t> && std::equality_comparable_with<T, std::nullptr_t>);

template <class T>
using Maybe = std::conditional_t<NullableElement<T>, T, std::optional<T>>;

} // namespace Kivhold::Extensions
