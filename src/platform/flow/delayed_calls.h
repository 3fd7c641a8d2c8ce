#pragma once
// Inside the scheduler: owned delayed calls, by seconds or by physics steps.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/flow/lifetime.h"

namespace platform {
class Time;
}

namespace platform::flow_detail {

class DelayedCalls {
public:
    explicit DelayedCalls(const Time& time) : time_(time) {}

    std::uint64_t AfterSeconds(LifetimeWatch owner, double seconds, bool real, std::function<void()> callback);
    std::uint64_t AfterSteps(LifetimeWatch owner, int steps, std::function<void()> callback);
    void Cancel(std::uint64_t id);
    void CancelOwner(const void* owner);

    void AfterPhysicsStep();
    void RunFramePhase();

private:
    enum class Clock { Scaled, Real, Steps };
    struct Call {
        std::uint64_t id = 0;
        LifetimeWatch owner;
        std::function<void()> callback;
        Clock clock = Clock::Scaled;
        double deadline = 0.0;  // seconds on its clock, or the physics pass it is due in
        long stamp = 0;         // frame count when made
        bool done = false;
    };

    std::uint64_t Add(Call call);
    void Fire(Call& call);
    void Drop(Call& call);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Call>> calls_;  // in creation order
    std::uint64_t nextId_ = 1;
    long physicsPasses_ = 0;
    int passDepth_ = 0;
};

} // namespace platform::flow_detail
