#include "platform/scene/component_storage.h"

#include <array>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_PLAIN_COMPONENT_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANE_PLAIN_COMPONENT_MEMORY 1
#endif
#endif

namespace platform::scene_detail {

namespace {

constexpr std::size_t kBlockSize = 16 * 1024;
// Blocks start on a cache line and the chain pointer's header fills one, so slots whose size
// is a multiple of 64 never straddle two lines.
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kBlockHeader = kCacheLine;
static_assert(kBlockHeader >= sizeof(void*) && kBlockHeader % kSlotAlignment == 0);
static_assert(kBlockSize - kBlockHeader >= kLargestPooledSize);

} // namespace

void* SlotPool::Take() {
    if (FreeSlot* slot = free_) {
        free_ = slot->next;
        return slot;
    }
    if (static_cast<std::size_t>(end_ - next_) < slot_size_) return TakeFromNewBlock();
    void* slot = next_;
    next_ += slot_size_;
    return slot;
}

void* SlotPool::TakeFromNewBlock() {
    // What is left of the old block is too small for a slot and stays unused.
    auto* block = static_cast<std::byte*>(::operator new(kBlockSize, std::align_val_t{kCacheLine}));
    *reinterpret_cast<void**>(block) = blocks_;
    blocks_ = block;
    next_ = block + kBlockHeader + slot_size_;
    end_ = block + kBlockSize;
    return block + kBlockHeader;
}

void SlotPool::Give(void* slot) noexcept {
    auto* freed = static_cast<FreeSlot*>(slot);
    freed->next = free_;
    free_ = freed;
}

void SlotPool::Release() noexcept {
    while (blocks_) {
        void* block = blocks_;
        blocks_ = *static_cast<void**>(block);
        ::operator delete(block, std::align_val_t{kCacheLine});
    }
    free_ = nullptr;
    next_ = end_ = nullptr;
}

#ifdef CORVANE_PLAIN_COMPONENT_MEMORY

bool ComponentsArePooled() { return false; }
void* AllocateComponent(std::size_t size) { return ::operator new(size); }
void FreeComponent(void* memory, std::size_t) noexcept { ::operator delete(memory); }

#else

namespace {

constexpr std::size_t kClassCount = kLargestPooledSize / kSlotAlignment;

template <std::size_t... I>
constexpr std::array<SlotPool, sizeof...(I)> MakeClasses(std::index_sequence<I...>) {
    return {SlotPool((I + 1) * kSlotAlignment)...};
}

// Constant-initialised with nothing to destroy, so components owned by other static objects
// can still be freed at exit.
constinit std::array<SlotPool, kClassCount> classes = MakeClasses(std::make_index_sequence<kClassCount>{});

SlotPool& ClassFor(std::size_t size) { return classes[(size - 1) / kSlotAlignment]; }

} // namespace

bool ComponentsArePooled() { return true; }

void* AllocateComponent(std::size_t size) {
    if (size == 0 || size > kLargestPooledSize) return ::operator new(size);
    return ClassFor(size).Take();
}

void FreeComponent(void* memory, std::size_t size) noexcept {
    if (!memory) return;
    if (size == 0 || size > kLargestPooledSize) {
        ::operator delete(memory);
        return;
    }
    ClassFor(size).Give(memory);
}

#endif

} // namespace platform::scene_detail
