#pragma once
// Where components live. Components of one size class (16-byte steps up to kLargestPooledSize)
// are carved one after another from shared blocks, so the components of objects made in a row
// sit side by side and a walk over them reads memory in order instead of chasing scattered
// allocations. Component's class-level operator new and delete route here; larger or
// over-aligned components use the ordinary heap.
//
// Freed slots go back to their class and are reused first; blocks are kept for the rest of the
// process (the high-water mark of components alive at once). Main thread only, like the entity
// table: every world in the process shares the classes, so components may be made in one world
// and freed after another is gone.
//
// Under AddressSanitizer every component is a plain heap allocation instead, so use after free,
// overflows and leaks of components are reported as for any other object.
#include <cstddef>

namespace platform::scene_detail {

inline constexpr std::size_t kSlotAlignment = 16;
inline constexpr std::size_t kLargestPooledSize = 512;

// Fixed-size slots from 16 KiB blocks; the newest freed slot is handed out first.
class SlotPool {
public:
    constexpr explicit SlotPool(std::size_t slotSize) : slot_size_(slotSize) {}
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    std::size_t SlotSize() const { return slot_size_; }
    void* Take();
    void Give(void* slot) noexcept;
    // Frees the blocks. Only for pools that no slot outlives (tests); the component classes
    // are never released.
    void Release() noexcept;

private:
    struct FreeSlot {
        FreeSlot* next;
    };
    void* TakeFromNewBlock();

    std::size_t slot_size_;
    FreeSlot* free_ = nullptr;
    std::byte* next_ = nullptr;  // the untouched rest of the newest block
    std::byte* end_ = nullptr;
    void* blocks_ = nullptr;  // newest first, chained through each block's header
};

// True when components are pooled; false under AddressSanitizer.
bool ComponentsArePooled();
void* AllocateComponent(std::size_t size);
void FreeComponent(void* memory, std::size_t size) noexcept;

} // namespace platform::scene_detail
