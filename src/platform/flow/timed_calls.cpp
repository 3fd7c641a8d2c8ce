/*
 * Keeps named calls on scaled time and runs the due ones once per frame. Add records the first due
 * time and the current frame; the pass then moves a repeating call on by its period or marks a
 * single one done. Cancelling also just marks the record, because a callback may cancel while the
 * pass is indexing the list. Marked records are erased when the outermost pass ends.
 */
#include "platform/flow/timed_calls.h"

#include <algorithm>
#include <utility>

#include "platform/flow/guarded_call.h"
#include "platform/flow/time.h"
#include "platform/flow/wait_tolerance.h"

namespace platform::flow_detail {

void TimedCalls::Add(LifetimeWatch owner, std::string name, std::function<void()> callback, double first,
                     double period) {
    auto call = std::make_unique<Call>();
    call->owner = std::move(owner);
    call->name = std::move(name);
    call->callback = std::move(callback);
    call->next = time_.GameTime() + SanitizedWait(first);
    call->period = period;
    // Due needs a later frame than this one, so even a call with 0 seconds to wait, added by a
    // callback during the pass, does not run in the same pass.
    call->stamp = time_.FrameCount();
    calls_.push_back(std::move(call));
}

void TimedCalls::Cancel(const void* owner, std::string_view name) {
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (calls_[i]->owner.Owner() == owner && calls_[i]->name == name) Drop(*calls_[i]);
}

void TimedCalls::CancelOwner(const void* owner) {
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (calls_[i]->owner.Owner() == owner) Drop(*calls_[i]);
}

bool TimedCalls::Pending(const void* owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const auto& call) {
        return !call->done && call->owner.Owner() == owner && call->name == name;
    });
}

bool TimedCalls::Pending(const void* owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const auto& call) { return !call->done && call->owner.Owner() == owner; });
}

bool TimedCalls::Due(const Call& call, long frame) const {
    return !call.done && frame > call.stamp && time_.GameTime() + kWaitTolerance >= call.next;
}

void TimedCalls::RunFramePhase() {
    ++passDepth_;
    const long frame = time_.FrameCount();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        Call& call = *calls_[i];
        // A long frame may have passed several periods: each of them gets its call.
        while (Due(call, frame)) {
            if (call.owner.IsDestroyed()) {
                Drop(call);
                break;
            }
            // Held outside the record while it runs: the callback may cancel itself.
            auto callback = std::move(call.callback);
            call.callback = nullptr;
            // Settled before the callback runs, so a single call no longer counts as pending
            // inside its own callback. Adding to the old due time keeps lateness from building up:
            // with period 1 and next at 10, a frame at 12.5 runs the calls for 10, 11 and 12 and
            // leaves next at 13.
            if (call.period > 0.0)
                call.next += call.period;
            else
                call.done = true;
            if (callback) GuardedCall(call.owner.Context(), callback);
            // A callback that cancelled its own call must not be put back; the local copy is
            // released here instead.
            if (call.done) break;
            call.callback = std::move(callback);
        }
    }
    --passDepth_;
    Compact();
}

void TimedCalls::Drop(Call& call) {
    call.done = true;
    // Moved to a local so that the captures are destroyed last, when the record is already marked
    // done and empty, in case their destructors call in.
    auto callback = std::move(call.callback);
    call.callback = nullptr;
}

void TimedCalls::Compact() {
    if (passDepth_ > 0) return;
    std::erase_if(calls_, [](const auto& call) { return call->done; });
}

} // namespace platform::flow_detail
