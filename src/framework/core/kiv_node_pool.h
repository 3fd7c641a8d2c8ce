#pragma once
// Spare nodes of one family. A node goes back here still pointing at its old components; the
// family overwrites every pointer before it is used again.
//
// New nodes are carved one after another from blocks the pool's nodes share, so a family's
// walk reads its nodes in order from neighbouring memory instead of from wherever the heap put
// each one. Every node (through its allocator) keeps the blocks alive, so a node may outlive
// the pool; the blocks go when the last node and the pool are gone.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Kivhold::Core {

namespace detail {

class NodeBlocks {
public:
    void* Take(std::size_t aSize, std::size_t aAlign) {
        std::size_t start = (_used + aAlign - 1) / aAlign * aAlign;
        if (_blocks.empty() || start + aSize > kBlockSize) {
            if (aSize > kBlockSize) return ::operator new(aSize, std::align_val_t(aAlign));
            _blocks.emplace_back(new (std::align_val_t(kAlign)) std::byte[kBlockSize]);
            start = 0;
        }
        _used = start + aSize;
        return _blocks.back().get() + start;
    }
    // Space is given back with the blocks; only an oversized node has its own allocation.
    void Give(void* aPointer, std::size_t aSize, std::size_t aAlign) {
        if (aSize > kBlockSize) ::operator delete(aPointer, std::align_val_t(aAlign));
    }

private:
    static constexpr std::size_t kBlockSize = 16 * 1024;
    static constexpr std::size_t kAlign = 64;
    struct Free {
        void operator()(std::byte* aBlock) const { ::operator delete[](aBlock, std::align_val_t(kAlign)); }
    };
    std::vector<std::unique_ptr<std::byte[], Free>> _blocks;
    std::size_t _used = 0;
};

template <class T>
struct NodeAllocator {
    using value_type = T;
    std::shared_ptr<NodeBlocks> blocks;

    explicit NodeAllocator(std::shared_ptr<NodeBlocks> aBlocks) : blocks(std::move(aBlocks)) {}
    template <class U>
    NodeAllocator(const NodeAllocator<U>& aOther) : blocks(aOther.blocks) {}

    T* allocate(std::size_t aCount) {
        return static_cast<T*>(blocks->Take(aCount * sizeof(T), alignof(T)));
    }
    void deallocate(T* aPointer, std::size_t aCount) { blocks->Give(aPointer, aCount * sizeof(T), alignof(T)); }
    template <class U>
    bool operator==(const NodeAllocator<U>& aOther) const { return blocks == aOther.blocks; }
};

} // namespace detail

template <class T>
class KivNodePool {
public:
    void Add(std::shared_ptr<T> aNode) { _availList.push_back(std::move(aNode)); }
    std::shared_ptr<T> Get() {
        if (_availList.empty()) return std::allocate_shared<T>(detail::NodeAllocator<T>(_blocks));
        std::shared_ptr<T> node = std::move(_availList.back());
        _availList.pop_back();
        return node;
    }
    std::size_t AvailableCount() const { return _availList.size(); }

private:
    std::shared_ptr<detail::NodeBlocks> _blocks = std::make_shared<detail::NodeBlocks>();
    std::vector<std::shared_ptr<T>> _availList;
};

} // namespace Kivhold::Core
