/*
 * Holds callbacks until their deadline and runs each at most once: AfterPhysicsStep handles those
 * counted in steps, RunFramePhase those counted in seconds. Callbacks may add or cancel calls
 * during a pass, so the loops go by index and entries are only marked done. Compact erases them
 * when the outermost pass ends, which keeps a Call& valid throughout.
 */
#include "platform/flow/delayed_calls.h"

#include <algorithm>
#include <utility>

#include "platform/flow/guarded_call.h"
#include "platform/flow/time.h"
#include "platform/flow/wait_tolerance.h"

namespace platform::flow_detail {

std::uint64_t DelayedCalls::AfterSeconds(LifetimeWatch owner, double seconds, bool real,
                                         std::function<void()> callback) {
    Call call;
    call.owner = std::move(owner);
    call.callback = std::move(callback);
    call.clock = real ? Clock::Real : Clock::Scaled;
    call.deadline = (real ? time_.RealTimeSinceStartup() : time_.GameTime()) + SanitizedWait(seconds);
    return Add(std::move(call));
}

// After 10 passes, steps = 2 gives deadline 12, so the call fires in the second pass from now.
std::uint64_t DelayedCalls::AfterSteps(LifetimeWatch owner, int steps, std::function<void()> callback) {
    Call call;
    call.owner = std::move(owner);
    call.callback = std::move(callback);
    call.clock = Clock::Steps;
    // Called from a step's hooks, that step's own pass counts as the first.
    call.deadline = static_cast<double>(physicsPasses_ + steps);
    return Add(std::move(call));
}

std::uint64_t DelayedCalls::Add(Call call) {
    // Rising ids appended at the end keep calls_ sorted, which the binary search in Cancel relies
    // on.
    call.id = nextId_++;
    call.stamp = time_.FrameCount();
    calls_.push_back(std::make_unique<Call>(std::move(call)));
    return calls_.back()->id;
}

void DelayedCalls::Cancel(std::uint64_t id) {
    auto it = std::lower_bound(calls_.begin(), calls_.end(), id,
                               [](const auto& call, std::uint64_t wanted) { return call->id < wanted; });
    if (it != calls_.end() && (*it)->id == id) Drop(**it);
}

void DelayedCalls::CancelOwner(const void* owner) {
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (calls_[i]->owner.Owner() == owner) Drop(*calls_[i]);
}

void DelayedCalls::AfterPhysicsStep() {
    ++physicsPasses_;
    ++passDepth_;
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        Call& call = *calls_[i];
        if (!call.done && call.clock == Clock::Steps && static_cast<double>(physicsPasses_) >= call.deadline)
            Fire(call);
    }
    --passDepth_;
    Compact();
}

void DelayedCalls::RunFramePhase() {
    ++passDepth_;
    const long frame = time_.FrameCount();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        Call& call = *calls_[i];
        // A call made in frame 5 runs in frame 6 at the earliest, even with no wait, so a callback
        // that reschedules itself cannot keep this loop going.
        if (call.done || call.clock == Clock::Steps || frame <= call.stamp) continue;
        const double now = call.clock == Clock::Real ? time_.RealTimeSinceStartup() : time_.GameTime();
        if (now + kWaitTolerance >= call.deadline) Fire(call);
    }
    --passDepth_;
    Compact();
}

void DelayedCalls::Fire(Call& call) {
    // Marked before the callback runs, so a nested pass or a Cancel from inside it finds nothing
    // left to do.
    call.done = true;
    auto callback = std::move(call.callback);
    call.callback = nullptr;
    if (!call.owner.Ended() && callback) GuardedCall(call.owner.Context(), callback);
}

void DelayedCalls::Drop(Call& call) {
    if (call.done) return;
    call.done = true;
    // Moved out first: the callback's captures may schedule more calls when they are destroyed.
    auto callback = std::move(call.callback);
    call.callback = nullptr;
}

void DelayedCalls::Compact() {
    // A nested pass must not erase entries that an outer loop is still indexing.
    if (passDepth_ > 0) return;
    std::erase_if(calls_, [](const auto& call) { return call->done; });
}

} // namespace platform::flow_detail
