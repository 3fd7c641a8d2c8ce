/*
 * Fronts three stores, for coroutines, delayed calls and named timed calls, and passes the frame
 * loop's two calls on to them in a fixed order. Scheduling is refused for a destroyed owner or
 * once the scheduler is closing. Otherwise the owner gets the shared link before a store receives
 * a watch on it. The end of a lifetime comes back through LifetimeEnded, which clears that owner's
 * entries from the stores concerned.
 */
#include "platform/flow/scheduler.h"

#include <cmath>

#include "platform/flow/delayed_calls.h"
#include "platform/flow/guarded_call.h"
#include "platform/flow/routine_runner.h"
#include "platform/flow/time.h"
#include "platform/flow/timed_calls.h"
#include "platform/log/console.h"

namespace platform {

namespace {
// A physics step counted as real time, for step delays that ignore the time scale.
constexpr double kUnscaledStepSeconds = 1.0 / 60.0;
} // namespace

Scheduler::Scheduler(Time& time)
    : link_(std::make_shared<flow_detail::ObserverLink>()),
      routines_(std::make_unique<flow_detail::RoutineRunner>(time)),
      delays_(std::make_unique<flow_detail::DelayedCalls>(time)),
      timed_(std::make_unique<flow_detail::TimedCalls>(time)) {
    link_->observer = this;
}

Scheduler::~Scheduler() {
    // The link is a separate shared object, so clearing its pointer withdraws this scheduler from
    // wherever the link is still held.
    link_->observer = nullptr;
    // Must be set before the frames are freed: a destructor that tries to schedule something is
    // then turned away instead of adding work during teardown.
    closing_ = true;
    // Frames are freed while the rest of the scheduler still exists: their destructors may call in.
    routines_->StopEverything();
}

void Scheduler::Observe(const Lifetime& owner) { owner.AddObserver(link_); }

void Scheduler::LifetimeEnded(const void* owner, bool destroyed) {
    routines_->StopOwner(owner);
    delays_->CancelOwner(owner);
    // Deactivation ends routines and delays, but timed calls carry on until destruction or a
    // cancel.
    if (destroyed) timed_->CancelOwner(owner);
}

void Scheduler::AfterPhysicsStep() {
    routines_->AfterPhysicsStep();
    delays_->AfterPhysicsStep();
}

void Scheduler::RunFramePhase() {
    routines_->RunFramePhase();
    delays_->RunFramePhase();
    // A timed call added by a routine earlier in this phase is already listed here, but its stamp
    // is the current frame, so it waits for the next one.
    timed_->RunFramePhase();
}

RoutineHandle Scheduler::Start(const Lifetime& owner, Routine routine) {
    // The frame now belongs to this function, so each path below must destroy it or hand it on. A
    // moved-from Routine yields a null handle and starts nothing.
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    if (owner.IsDestroyed() || closing_) {
        handle.destroy();
        return {};
    }
    Observe(owner);
    return routines_->Start(owner.Watch(), handle);
}

void Scheduler::Stop(RoutineHandle routine) { routines_->Stop(routine); }

void Scheduler::StopAll(const Lifetime& owner) { routines_->StopOwner(owner.Owner()); }

bool Scheduler::IsRunning(RoutineHandle routine) const { return routines_->IsRunning(routine); }

DelayHandle Scheduler::After(const Lifetime& owner, double seconds, std::function<void()> callback,
                             bool unscaled) {
    if (owner.IsDestroyed() || closing_) return {};
    Observe(owner);
    return DelayHandle{delays_->AfterSeconds(owner.Watch(), seconds, unscaled, std::move(callback))};
}

DelayHandle Scheduler::AfterSteps(const Lifetime& owner, int steps, std::function<void()> callback,
                                  bool unscaled) {
    if (owner.IsDestroyed() || closing_) return {};
    if (steps <= 0) {
        // Runs before returning, so there is nothing left to cancel and no handle to give. The
        // owner check comes first, so a destroyed owner gets no call even for 0 steps.
        if (callback) GuardedCall(owner.Context(), callback);
        return {};
    }
    Observe(owner);
    if (unscaled)
        return DelayHandle{
            // With 30 steps this asks for 30 / 60 = 0.5 real seconds, which pass even while no
            // physics steps run.
            delays_->AfterSeconds(owner.Watch(), steps * kUnscaledStepSeconds, true, std::move(callback))};
    return DelayHandle{delays_->AfterSteps(owner.Watch(), steps, std::move(callback))};
}

void Scheduler::CancelDelay(DelayHandle delay) { delays_->Cancel(delay.id); }

void Scheduler::CancelDelays(const Lifetime& owner) { delays_->CancelOwner(owner.Owner()); }

void Scheduler::Invoke(const Lifetime& owner, std::string name, std::function<void()> callback, double delay) {
    if (owner.IsDestroyed() || closing_) return;
    Observe(owner);
    // A period of 0 marks a call that runs once.
    timed_->Add(owner.Watch(), std::move(name), std::move(callback), delay, 0.0);
}

void Scheduler::InvokeRepeating(const Lifetime& owner, std::string name, std::function<void()> callback,
                                double first, double period) {
    if (owner.IsDestroyed() || closing_) return;
    // The negated comparison also refuses NaN. A zero period must not get through, since
    // TimedCalls would take it for a single call, and an infinite one would stay pending after its
    // first run without coming due again.
    if (!(period > 0.0) || std::isinf(period)) {
        console::Error("Repeating call \"" + name + "\": the period must be a positive number of seconds, not " +
                           std::to_string(period) + "; not scheduled",
                       owner.Context());
        return;
    }
    Observe(owner);
    timed_->Add(owner.Watch(), std::move(name), std::move(callback), first, period);
}

void Scheduler::CancelInvoke(const Lifetime& owner, std::string_view name) { timed_->Cancel(owner.Owner(), name); }

void Scheduler::CancelInvoke(const Lifetime& owner) { timed_->CancelOwner(owner.Owner()); }

bool Scheduler::IsInvoking(const Lifetime& owner, std::string_view name) const {
    return timed_->Pending(owner.Owner(), name);
}

bool Scheduler::IsInvoking(const Lifetime& owner) const { return timed_->Pending(owner.Owner()); }

} // namespace platform
