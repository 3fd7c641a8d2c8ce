#pragma once
#include <memory>
#include <utility>

namespace Kivhold::Core {

// A system with the priority it was added at. The pointer shares ownership, so a system lives
// as long as some scenario (or anyone else) holds it.
template <class T>
struct KivPriorityPair {
    KivPriorityPair(std::shared_ptr<T> aSystem, int aPriority) : System(std::move(aSystem)), Priority(aPriority) {}

    std::shared_ptr<T> System;
    int Priority;
};

} // namespace Kivhold::Core
