/*
 * Offers each pointer event to the handlers in ascending order until one returns true. A taken
 * press is recorded in captures_, and that pointer's moves and release then go straight to the
 * taker. Entries are shared, so one removed during a dispatch stays alive while its handler runs,
 * and its removed flag prevents further calls.
 */
#include "platform/input/pointer_chain.h"

#include <algorithm>

namespace platform {

PointerHookHandle PointerChain::Add(int order, Handler handler) {
    auto entry = std::make_shared<Entry>(Entry{nextId_++, order, std::move(handler)});
    // Finds the first entry with a greater order: adding 200 to 100, 200, 300 inserts just before
    // 300.
    auto at = std::upper_bound(entries_.begin(), entries_.end(), order,
                               [](int o, const std::shared_ptr<Entry>& e) { return o < e->order; });
    entries_.insert(at, entry);
    return {entry->id};
}

void PointerChain::Remove(PointerHookHandle handle) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->id == handle.id; });
    if (it == entries_.end()) return;
    (*it)->removed = true;
    std::erase_if(captures_, [&](const auto& capture) { return capture.second == *it; });
    entries_.erase(it);
}

void PointerChain::Dispatch(const PointerEvent& event) {
    if (event.phase != PointerPhase::Down) {
        if (auto held = captures_.find(event.pointerId); held != captures_.end()) {
            std::shared_ptr<Entry> taker = held->second;
            // Erased before the call, because the handler may itself change captures_ and
            // invalidate the iterator.
            if (event.phase == PointerPhase::Up) captures_.erase(held);
            if (!taker->removed) taker->handler(event);
            return;
        }
    }
    // A snapshot, so handlers may add or remove handlers while they run.
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const std::shared_ptr<Entry>& entry : snapshot) {
        if (entry->removed) continue;
        if (entry->handler(event)) {
            // A handler may remove itself while taking the press; recording it then would bring
            // back a capture that Remove already cleared.
            if (event.phase == PointerPhase::Down && !entry->removed) captures_[event.pointerId] = entry;
            return;
        }
    }
}

} // namespace platform
