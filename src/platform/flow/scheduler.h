#pragma once
// One per world: runs routines, owned delayed calls and timed calls from the frame loop.
//
// Frame loop calls: AfterPhysicsStep() once per physics step, after that step's callbacks and
// before Time::EndPhysicsStep(); RunFramePhase() once per frame, after the per-frame hooks.
// Everything waiting for a frame or for time is due at the earliest in the frame after the one
// it was scheduled in, so a 0-second wait never runs inside the call that made it.
//
// An exception escaping a routine step or a callback is written to the log console as an
// exception entry (pointing at the owner's context); that routine or call ends, the rest go on.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/flow/lifetime.h"
#include "platform/flow/routine.h"

namespace platform {

class Time;

namespace flow_detail {
class RoutineRunner;
class DelayedCalls;
class TimedCalls;
} // namespace flow_detail

struct DelayHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(DelayHandle, DelayHandle) = default;
};

class Scheduler final : private flow_detail::LifetimeObserver {
public:
    explicit Scheduler(Time& time);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Frame loop.
    void AfterPhysicsStep();  // "next physics step" waits and step-counted delays
    void RunFramePhase();     // frame, time and condition waits; second delays; timed calls

    // Routines. The first step runs inside Start. A routine ends for good when it returns,
    // is stopped, or its owner is deactivated or destroyed; its coroutine frame is freed then
    // (after the current step, when it stops itself). Starting on a destroyed owner runs nothing
    // and returns an empty handle.
    RoutineHandle Start(const Lifetime& owner, Routine routine);
    void Stop(RoutineHandle routine);
    void StopAll(const Lifetime& owner);
    bool IsRunning(RoutineHandle routine) const;

    // Owned delayed calls: they die silently when the owner is deactivated or destroyed.
    // After: scaled seconds, or real seconds when unscaled; due at the earliest next frame.
    DelayHandle After(const Lifetime& owner, double seconds, std::function<void()> callback,
                      bool unscaled = false);
    // AfterSteps: counts physics steps (a step already under way counts when this is called from
    // its hooks); steps <= 0 calls back at once and returns an empty handle. Unscaled: steps / 60
    // seconds of real time instead.
    DelayHandle AfterSteps(const Lifetime& owner, int steps, std::function<void()> callback,
                           bool unscaled = false);
    void CancelDelay(DelayHandle delay);
    void CancelDelays(const Lifetime& owner);  // only the calls started on this owner

    // Timed calls by name on scaled time. They survive deactivation; they end on destruction or
    // cancel. The first call comes `delay` (or `first`) seconds later, at the earliest next frame;
    // a repeating call then comes every `period` seconds (period must be > 0; calls that fell due
    // during a long frame all run in that frame).
    void Invoke(const Lifetime& owner, std::string name, std::function<void()> callback, double delay);
    void InvokeRepeating(const Lifetime& owner, std::string name, std::function<void()> callback,
                         double first, double period);
    void CancelInvoke(const Lifetime& owner, std::string_view name);
    void CancelInvoke(const Lifetime& owner);
    bool IsInvoking(const Lifetime& owner, std::string_view name) const;
    bool IsInvoking(const Lifetime& owner) const;

private:
    void LifetimeEnded(const void* owner, bool destroyed) override;
    void Observe(const Lifetime& owner);

    bool closing_ = false;
    std::shared_ptr<flow_detail::ObserverLink> link_;
    std::unique_ptr<flow_detail::RoutineRunner> routines_;
    std::unique_ptr<flow_detail::DelayedCalls> delays_;
    std::unique_ptr<flow_detail::TimedCalls> timed_;
};

} // namespace platform
