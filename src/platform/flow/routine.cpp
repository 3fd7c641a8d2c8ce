/*
 * Passes ownership of coroutine frames from one holder to the next and builds the wait objects. A
 * Routine frees the frame it still holds when it goes away, unless the frame was released or
 * awaited first. Awaiting moves the frame into the parent's promise, where the runner finds it,
 * while the wait functions only pack a kind with its seconds or condition.
 */
#include "platform/flow/routine.h"

#include <utility>

namespace platform {

void Routine::promise_type::RethrowDelivered() {
    // Emptied before the throw, so an error delivered once does not come out again at a later
    // co_await.
    if (auto error = std::exchange(delivered, nullptr)) std::rethrow_exception(error);
}

Routine::Routine(Routine&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), parent_(std::exchange(other.parent_, nullptr)) {}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
        parent_ = std::exchange(other.parent_, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
    parent_ = parent;
    // From here the parent's promise owns the frame, so destroying the awaited Routine object at
    // the end of the co_await expression frees nothing.
    parent.promise().child = std::exchange(handle_, nullptr);
}

void Routine::await_resume() {
    if (parent_) parent_.promise().RethrowDelivered();
}

Routine::Handle Routine::Release() noexcept { return std::exchange(handle_, nullptr); }

namespace {
RoutineWait Make(flow_detail::WaitKind kind, double seconds = 0.0, std::function<bool()> condition = {}) {
    RoutineWait w;
    w.wait.kind = kind;
    w.wait.seconds = seconds;
    w.wait.condition = std::move(condition);
    return w;
}
} // namespace

RoutineWait NextFrame() { return Make(flow_detail::WaitKind::NextFrame); }
RoutineWait NextPhysicsStep() { return Make(flow_detail::WaitKind::PhysicsStep); }
RoutineWait WaitSeconds(double seconds) { return Make(flow_detail::WaitKind::ScaledSeconds, seconds); }
RoutineWait WaitRealSeconds(double seconds) { return Make(flow_detail::WaitKind::RealSeconds, seconds); }
RoutineWait WaitUntil(std::function<bool()> condition) {
    return Make(flow_detail::WaitKind::Condition, 0.0, std::move(condition));
}

} // namespace platform
