#pragma once
// A node names a set of component types; a family fills one node per entity that has them all.
// KivNode<> is the plain node with only its entity.
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <typeindex>

#include "framework/core/kiv_entity.h"

namespace Kivhold::Core {


namespace node_detail {

template <class... Ts>
constexpr bool Distinct() {
    if constexpr (sizeof...(Ts) < 2) {
        return true;
    } else {
        return []<class First, class... Rest>(std::type_identity<First>, std::type_identity<Rest>...) {
            return (!std::is_same_v<First, Rest> && ...) && Distinct<Rest...>();
        }(std::type_identity<Ts>{}...);
    }
}

} // namespace node_detail

template <class... Ts>
class KivNode;

template <>
class KivNode<> {
public:
    KivEntity* Entity() const { return _entity; }
    void SetEntity(KivEntity* aEntity) { _entity = aEntity; }

private:
    KivEntity* _entity = nullptr;
};

template <class... Ts>
class KivNode : public KivNode<> {
    static_assert(sizeof...(Ts) <= 6, "a node holds at most six component types");
    // The entity is a required type of every node, so it may not repeat either.
    static_assert(node_detail::Distinct<KivEntity, Ts...>(), "a node's component types must be distinct");

public:
    static constexpr std::size_t Size = sizeof...(Ts);
    using Components = std::tuple<Ts*...>;

    template <std::size_t I>
    auto* Component() const {
        return std::get<I>(_components);
    }
    auto* Component1() const requires(Size >= 1) { return std::get<0>(_components); }
    auto* Component2() const requires(Size >= 2) { return std::get<1>(_components); }
    auto* Component3() const requires(Size >= 3) { return std::get<2>(_components); }
    auto* Component4() const requires(Size >= 4) { return std::get<3>(_components); }
    auto* Component5() const requires(Size >= 5) { return std::get<4>(_components); }
    auto* Component6() const requires(Size >= 6) { return std::get<5>(_components); }

    const Components& All() const { return _components; }
    Components& All() { return _components; }

    // The exact types a removed component must have to drop this node, when the removed
    // instance is not known.
    static bool Holds(std::type_index aType) {
        return aType == std::type_index(typeid(KivEntity)) || ((aType == std::type_index(typeid(Ts))) || ...);
    }
    // Whether this node points at that very component (its entity included).
    bool HoldsInstance(const platform::Component* aComponent) const {
        return std::apply(
            [&](Ts*... aHeld) {
                return Entity() == aComponent || ((static_cast<const platform::Component*>(aHeld) == aComponent) || ...);
            },
            _components);
    }

private:
    Components _components{};
};

} // namespace Kivhold::Core
