/*
 * Packs a function and its arguments into a parameterless call for a task step. Bind decides at
 * compile time whether the last argument is the flag, and BindFirst leaves it out when it is; both
 * paths end in BindAll, which stores everything by value.
 */
#pragma once
// Turns (function, up to five arguments, optional trailing aIgnoreCycle flag) into a stored
// call. The trailing bool counts as the flag only when the function cannot take it.
#include <cstddef>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Kivhold::Tasks::task_detail {

template <class R>
struct Bound {
    std::function<R()> call;
    bool ignoreCycle = false;
};

template <class R, class F, class... Args>
std::function<R()> BindAll(F aFunc, Args... aArgs) {
    static_assert(sizeof...(Args) <= 5, "a step takes at most five arguments");
    // Arguments are passed as stored lvalues, not moved out, because a step may run on many
    // frames. Being mutable, the call also keeps changes the function makes to them between runs.
    return [aFunc = std::move(aFunc), ... aArgs = std::move(aArgs)]() mutable -> R {
        if constexpr (std::is_void_v<R>) {
            aFunc(aArgs...);
        } else {
            return static_cast<R>(aFunc(aArgs...));
        }
    };
}

template <class R, class F, class Tuple, std::size_t... I>
std::function<R()> BindFirst(F aFunc, Tuple& aArgs, std::index_sequence<I...>) {
    return BindAll<R>(std::move(aFunc), std::move(std::get<I>(aArgs))...);
}

template <class R, class F, class... Rest>
Bound<R> Bind(F aFunc, Rest... aRest) {
    // Tested with lvalues, just as BindAll will pass them. For (f, 5, true), a function taking
    // (int, bool) receives both; one taking only (int) receives 5, and true becomes the flag.
    if constexpr (std::is_invocable_v<F&, Rest&...>) {
        return {BindAll<R>(std::move(aFunc), std::move(aRest)...), false};
    } else {
        static_assert(sizeof...(Rest) >= 1, "the function cannot be called without arguments");
        std::tuple<Rest...> all(std::move(aRest)...);
        using Flag = std::tuple_element_t<sizeof...(Rest) - 1, std::tuple<Rest...>>;
        // The flag must be exactly a bool; a trailing int does not compile.
        static_assert(std::is_same_v<Flag, bool>, "the function cannot be called with these arguments");
        const bool flag = std::get<sizeof...(Rest) - 1>(all);
        return {BindFirst<R>(std::move(aFunc), all, std::make_index_sequence<sizeof...(Rest) - 1>{}), flag};
    }
}

} // namespace Kivhold::Tasks::task_detail
