#pragma once
// Nodes come from per-thread free lists of a few sizes, carved from 64 KiB blocks: a large
// document is hundreds of thousands of small nodes, and the general allocator's cost per node
// dominated reading one. Blocks stay with their thread for reuse (memory stays at the largest
// document's size); a node freed on another thread joins that thread's lists.
#include <cstddef>
#include <memory>
#include <new>

namespace Kivhold::Json::Detail {

void* AllocateNode(std::size_t aBytes);
void FreeNode(void* aNode, std::size_t aBytes) noexcept;

template <class T>
struct NodeAllocator {
    using value_type = T;
    NodeAllocator() = default;
    template <class U>
    NodeAllocator(const NodeAllocator<U>&) {}
    T* allocate(std::size_t aCount) { return static_cast<T*>(AllocateNode(aCount * sizeof(T))); }
    void deallocate(T* aNode, std::size_t aCount) noexcept { FreeNode(aNode, aCount * sizeof(T)); }
    template <class U>
    bool operator==(const NodeAllocator<U>&) const { return true; }
};

template <class T, class... Args>
std::shared_ptr<T> MakeNode(Args&&... aArgs) {
    return std::allocate_shared<T>(NodeAllocator<T>(), std::forward<Args>(aArgs)...);
}

} // namespace Kivhold::Json::Detail
