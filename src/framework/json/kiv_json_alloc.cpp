#include "framework/json/kiv_json_alloc.h"

#include <array>
#include <mutex>
#include <vector>

namespace Kivhold::Json::Detail {

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 256;
constexpr std::size_t kBlock = 64 * 1024;

struct FreeSlot {
    FreeSlot* next;
};

struct Lists {
    std::array<FreeSlot*, kLargest / kGrain + 1> free{};
    char* cursor = nullptr;
    std::size_t left = 0;
};

// Every block, reachable from here for leak checkers (thread-local storage is not always scanned).
char* NewBlock() {
    static std::mutex guard;
    static auto* blocks = new std::vector<char*>();
    char* block = static_cast<char*>(::operator new(kBlock));
    const std::lock_guard<std::mutex> lock(guard);
    blocks->push_back(block);
    return block;
}

// Never freed: nodes of static trees may outlive the thread's destructors. Each thread's lists
// are reachable from here too, for the same leak checkers.
Lists* NewLists() {
    static std::mutex guard;
    static auto* all = new std::vector<Lists*>();
    auto* lists = new Lists();
    const std::lock_guard<std::mutex> lock(guard);
    all->push_back(lists);
    return lists;
}

Lists& ThreadLists() {
    thread_local Lists* lists = NewLists();
    return *lists;
}

} // namespace

// g++ says so with __SANITIZE_ADDRESS__, clang with __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define KIV_JSON_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KIV_JSON_UNDER_ASAN 1
#endif
#endif
#if defined(KIV_JSON_UNDER_ASAN)
// Under the address sanitizer every node is its own allocation, so that a node used after it
// was freed is caught.
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

void* AllocateNode(std::size_t aBytes) {
    if (!kPooled || aBytes == 0 || aBytes > kLargest) return ::operator new(aBytes);
    const std::size_t size = (aBytes + kGrain - 1) / kGrain * kGrain;
    Lists& lists = ThreadLists();
    FreeSlot*& head = lists.free[size / kGrain];
    if (head) {
        FreeSlot* slot = head;
        head = slot->next;
        return slot;
    }
    if (lists.left < size) {
        lists.cursor = NewBlock();
        lists.left = kBlock;
    }
    void* node = lists.cursor;
    lists.cursor += size;
    lists.left -= size;
    return node;
}

void FreeNode(void* aNode, std::size_t aBytes) noexcept {
    if (!aNode) return;
    if (!kPooled || aBytes == 0 || aBytes > kLargest) {
        ::operator delete(aNode);
        return;
    }
    const std::size_t size = (aBytes + kGrain - 1) / kGrain * kGrain;
    FreeSlot*& head = ThreadLists().free[size / kGrain];
    head = new (aNode) FreeSlot{head};
}

} // namespace Kivhold::Json::Detail
