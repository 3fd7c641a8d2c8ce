#pragma once
// Routines: C++20 coroutines that the scheduler resumes from the frame loop.
//
//   Routine Blink(Lamp& lamp) {
//       co_await WaitSeconds(0.5f);     // scaled time
//       co_await NextFrame();
//       co_await NextPhysicsStep();     // after that step's callbacks
//       co_await WaitRealSeconds(1);    // wall clock, ignores the time scale
//       co_await WaitUntil([&] { return lamp.ready; });  // checked once a frame
//       co_await Fade(lamp);            // runs another routine to its end (its first step at once)
//   }
//   RoutineHandle h = scheduler.Start(lifetime, Blink(lamp));
//
// The awaiters only record what the routine waits for; the scheduler reads it after the step
// returns. An exception escaping an awaited routine is rethrown in the awaiting one.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace platform {

namespace flow_detail {

enum class WaitKind { None, NextFrame, ScaledSeconds, RealSeconds, Condition, PhysicsStep };

struct Wait {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
    std::function<bool()> condition;
};

} // namespace flow_detail

struct RoutineWait;

class Routine {
public:
    struct promise_type {
        flow_detail::Wait wait;
        std::coroutine_handle<promise_type> child;  // a routine this one awaits, not yet started
        std::exception_ptr escaped;                 // thrown out of this coroutine's body
        std::exception_ptr delivered;               // rethrown where this coroutine resumes

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { escaped = std::current_exception(); }
        void RethrowDelivered();

        // Only our waits and other routines may be awaited: the scheduler must know what a
        // suspended routine waits for.
        RoutineWait&& await_transform(RoutineWait&& wait) noexcept;
        Routine&& await_transform(Routine&& routine) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();  // a routine never started is freed unrun

    // Awaiting a routine from inside another runs it to its end first.
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle parent) noexcept;
    void await_resume();

    // For the scheduler: takes the coroutine out of this object.
    Handle Release() noexcept;

private:
    explicit Routine(Handle handle) noexcept : handle_(handle) {}
    Handle handle_;
    Handle parent_;
};

// What `co_await` on one of the wait functions below suspends on.
struct RoutineWait {
    flow_detail::Wait wait;
    Routine::Handle routine;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept {
        routine = h;
        h.promise().wait = std::move(wait);
    }
    void await_resume() { routine.promise().RethrowDelivered(); }
};

inline RoutineWait&& Routine::promise_type::await_transform(RoutineWait&& wait) noexcept {
    return std::move(wait);
}
inline Routine&& Routine::promise_type::await_transform(Routine&& routine) noexcept {
    return std::move(routine);
}

RoutineWait NextFrame();
RoutineWait NextPhysicsStep();
RoutineWait WaitSeconds(double seconds);      // scaled game time; frozen at time scale 0
RoutineWait WaitRealSeconds(double seconds);  // Time::RealTimeSinceStartup
// The condition is first checked in the next frame; if it throws, the exception comes out of
// the co_await.
RoutineWait WaitUntil(std::function<bool()> condition);

// Names a started routine. A default handle names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

} // namespace platform
