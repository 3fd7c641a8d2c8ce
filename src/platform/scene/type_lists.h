#pragma once
// The components that scene-wide lookups can find, kept in one list per exact registered type:
// a component is listed while it is not destroyed and its object is active in the hierarchy of a
// running scene, and it joins and leaves as that changes. A lookup of T reads the lists of the
// types that are a T, so it costs what it finds, not the size of the scenes.
//
// Lists are unordered between lookups; a lookup sorts the lists it reads into hierarchy order
// when they changed or objects moved (the hook dispatcher numbers objects in pre-order when it
// rebuilds its order, and calls NewOrderEpoch() after a move: objects added or removed leave
// the others in order, so a sorted list stays sorted). One set of lists serves every world; a
// lookup keeps only its own world's components.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/scene/type_match.h"

namespace platform {

class World;

namespace scene_detail {

// What one lookup type remembers: the exact types found to be a T, and those seen whose
// answer is still to be worked out (their lists were empty when last asked).
struct TypeQuery {
    bool (*matches)(const Component&);
    std::vector<std::uint32_t> matched;
    std::vector<std::uint32_t> pending;
    std::size_t examined = 0;  // of the types ever listed
};

template <class T>
TypeQuery& QueryFor() {
    static TypeQuery query{&Matches<T>, {}, {}, 0};
    return query;
}

void Join(Component& component);
void Leave(Component& component);

// Called whenever some world renumbers its objects: every list is to be sorted again.
void NewOrderEpoch();

// Whether the next Collect of the query sorts a list it reads (one that changed, or any after
// objects moved), which needs every object numbered.
bool Sorts(TypeQuery& query);

// The listed components of world that are a T, in hierarchy order. The vector is reused by the
// next call: read it before calling again.
const std::vector<Component*>& Collect(TypeQuery& query, const World& world);

} // namespace scene_detail
} // namespace platform
