/*
 * Hands out process-wide ids starting at 1, as 0 marks an empty Subscription.
 */
#include "platform/flow/event.h"

#include <atomic>

namespace platform::flow_detail {

std::uint64_t NextSubscriptionId() {
    static std::atomic<std::uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace platform::flow_detail
