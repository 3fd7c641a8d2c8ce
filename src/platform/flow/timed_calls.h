/*
 * Declares a list of callbacks, each tied to an owner and a name, with a next time and a period.
 * Cancelling and querying work by owner alone or by owner and name. RunFramePhase takes no time
 * argument because the clock is a reference held since construction.
 */
#pragma once
// Inside the scheduler: timed and repeating timed calls by name, on scaled time.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/flow/lifetime.h"

namespace platform {
class Time;
}

namespace platform::flow_detail {

class TimedCalls {
public:
    explicit TimedCalls(const Time& time) : time_(time) {}

    // period 0: once.
    void Add(LifetimeWatch owner, std::string name, std::function<void()> callback, double first, double period);
    void Cancel(const void* owner, std::string_view name);
    void CancelOwner(const void* owner);
    bool Pending(const void* owner, std::string_view name) const;
    bool Pending(const void* owner) const;

    void RunFramePhase();

private:
    struct Call {
        LifetimeWatch owner;
        std::string name;
        std::function<void()> callback;
        double next = 0.0;
        double period = 0.0;
        long stamp = 0;
        bool done = false;
    };

    bool Due(const Call& call, long frame) const;
    void Drop(Call& call);
    void Compact();

    // Held by reference, so the Time given to the constructor must outlive this object.
    const Time& time_;
    // Calls sit behind pointers, so a Call keeps its address while the vector grows.
    std::vector<std::unique_ptr<Call>> calls_;  // in creation order
    int passDepth_ = 0;
};

} // namespace platform::flow_detail
