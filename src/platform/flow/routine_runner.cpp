/*
 * Drives stacks of coroutine frames from two passes, one per physics step and one per frame. A
 * pass steps the records whose wait is over: the top frame resumes, then finishes, hands over a
 * child to run or leaves a wait that BeginWait turns into a stamp and deadline. Stopping marks a
 * record and frees its frames, at once or when its running code returns. The record itself is
 * erased later, when no pass or step is active, so indexes and references hold while routines
 * start or stop others.
 */
#include "platform/flow/routine_runner.h"

#include <algorithm>
#include <utility>

#include "platform/flow/guarded_call.h"
#include "platform/flow/time.h"
#include "platform/flow/wait_tolerance.h"

namespace platform::flow_detail {

RoutineRunner::RoutineRunner(const Time& time) : time_(time) {}

RoutineRunner::~RoutineRunner() { StopEverything(); }

RoutineHandle RoutineRunner::Start(LifetimeWatch owner, Routine::Handle routine) {
    auto record = std::make_unique<Record>();
    record->id = nextId_++;
    record->owner = std::move(owner);
    record->stack.push_back(routine);
    // Stays valid if the step starts more routines, because the vector moves only pointers. Step
    // itself never compacts, so the id can be read below even when the routine has already ended.
    Record& r = *record;
    records_.push_back(std::move(record));
    Step(r);
    return RoutineHandle{r.id};
}

RoutineRunner::Record* RoutineRunner::Find(RoutineHandle routine) const {
    // The binary search relies on ids rising with each append and on erasing keeping the order. Id
    // 0 matches no record, since ids start at 1.
    auto it = std::lower_bound(records_.begin(), records_.end(), routine.id,
                               [](const auto& record, std::uint64_t id) { return record->id < id; });
    if (it == records_.end() || (*it)->id != routine.id) return nullptr;
    return it->get();
}

void RoutineRunner::Stop(RoutineHandle routine) {
    if (Record* r = Find(routine)) Halt(*r);
}

void RoutineRunner::StopOwner(const void* owner) {
    // Index loop: freeing frames runs destructors, which may start routines (appending here).
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i]->owner.Owner() == owner) Halt(*records_[i]);
}

void RoutineRunner::StopEverything() {
    for (std::size_t i = 0; i < records_.size(); ++i) Halt(*records_[i]);
}

bool RoutineRunner::IsRunning(RoutineHandle routine) const {
    const Record* r = Find(routine);
    return r && !r->stopped;
}

void RoutineRunner::AfterPhysicsStep() {
    // Counted up before the loop, so a wait begun earlier with stamp 4 is due in pass 5, while one
    // begun during pass 5 gets stamp 5 and holds until pass 6.
    ++physicsPasses_;
    ++passDepth_;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record& r = *records_[i];
        if (!r.stopped && !r.running && r.waiting == WaitKind::PhysicsStep && physicsPasses_ > r.stamp)
            Resume(r);
    }
    --passDepth_;
    Compact();
}

void RoutineRunner::RunFramePhase() {
    ++passDepth_;
    // The size is read again each round, so routines started during the pass are visited too, but
    // their stamp equals the current frame and Due turns them down.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record& r = *records_[i];
        if (!r.stopped && !r.running && Due(r)) Resume(r);
    }
    --passDepth_;
    Compact();
}

bool RoutineRunner::Due(Record& r) {
    if (r.waiting == WaitKind::PhysicsStep || r.waiting == WaitKind::None) return false;
    if (time_.FrameCount() <= r.stamp) return false;  // nothing resumes in the frame it began waiting
    switch (r.waiting) {
    case WaitKind::NextFrame: return true;
    case WaitKind::ScaledSeconds: return time_.GameTime() + kWaitTolerance >= r.deadline;
    case WaitKind::RealSeconds: return time_.RealTimeSinceStartup() + kWaitTolerance >= r.deadline;
    case WaitKind::Condition: return ConditionHolds(r);
    default: return false;
    }
}

bool RoutineRunner::ConditionHolds(Record& r) {
    auto& promise = r.stack.back().promise();
    // Calling an empty std::function would throw, so an empty condition counts as met.
    if (!promise.wait.condition) return true;
    // Marked running: the condition may stop this very routine, and its frame (holding the
    // condition) must outlive the call.
    r.running = true;
    bool holds = false;
    try {
        holds = promise.wait.condition();
    } catch (...) {
        // A throw counts as met, so that the routine resumes and its co_await rethrows the error.
        promise.delivered = std::current_exception();
        holds = true;
    }
    r.running = false;
    // Halt left the frames alone while running was set, so they are freed here.
    if (r.stopped) {
        FreeFrames(r);
        return false;
    }
    return holds;
}

void RoutineRunner::Resume(Record& r) {
    if (r.owner.Ended()) {
        Halt(r);
        return;
    }
    Step(r);
}

void RoutineRunner::Step(Record& r) {
    ++passDepth_;  // records must stay put while a step holds one
    r.running = true;
    r.waiting = WaitKind::None;
    while (!r.stopped) {
        const Routine::Handle top = r.stack.back();
        // Drops the previous wait, along with whatever its condition captured, before the body
        // goes on.
        top.promise().wait = Wait{};
        top.resume();
        // Nothing of the frame is looked at after a stop; the cleanup below the loop frees the
        // whole stack, finished or not.
        if (r.stopped) break;
        auto& promise = top.promise();
        if (top.done()) {
            // Taken out first, because destroy() also ends the promise that holds it.
            std::exception_ptr escaped = std::exchange(promise.escaped, nullptr);
            r.stack.pop_back();
            top.destroy();
            if (r.stack.empty()) {
                ReportException(escaped, r.owner.Context());
                r.stopped = true;
                break;
            }
            // The awaiting routine carries on in this same step, like after a function call.
            r.stack.back().promise().delivered = escaped;
            continue;
        }
        if (promise.child) {
            r.stack.push_back(std::exchange(promise.child, nullptr));  // its first step runs now
            continue;
        }
        BeginWait(r, promise.wait);
        break;
    }
    r.running = false;
    if (r.stopped) FreeFrames(r);
    --passDepth_;
}

void RoutineRunner::BeginWait(Record& r, const Wait& wait) {
    r.waiting = wait.kind;
    r.stamp = time_.FrameCount();
    switch (wait.kind) {
    case WaitKind::ScaledSeconds: r.deadline = time_.GameTime() + SanitizedWait(wait.seconds); break;
    case WaitKind::RealSeconds:
        r.deadline = time_.RealTimeSinceStartup() + SanitizedWait(wait.seconds);
        break;
    // Physics waits compare against the pass counter, so the frame count stored above is replaced.
    case WaitKind::PhysicsStep: r.stamp = physicsPasses_; break;
    default: break;
    }
}

void RoutineRunner::Halt(Record& r) {
    if (r.stopped) return;
    r.stopped = true;
    r.waiting = WaitKind::None;
    if (!r.running) FreeFrames(r);  // else the step in progress frees them when it returns
}

void RoutineRunner::FreeFrames(Record& r) {
    // The stack is detached before any frame is destroyed, so destructors that call back in find
    // it empty and no frame is freed twice. Going from top to bottom frees an awaited routine
    // before the one awaiting it, as with nested function calls.
    auto stack = std::exchange(r.stack, {});
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        // A child not yet started is owned by its parent's promise.
        if (auto child = std::exchange(it->promise().child, nullptr)) child.destroy();
        it->destroy();
    }
}

void RoutineRunner::Compact() {
    // An inner pass or a step further up the call chain may still hold an index or a reference, so
    // only the outermost pass erases.
    if (passDepth_ > 0) return;
    std::erase_if(records_, [](const auto& r) { return r->stopped && !r->running; });
}

} // namespace platform::flow_detail
