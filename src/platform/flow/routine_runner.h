#pragma once
// Inside the scheduler: the routines of one world, each a stack of coroutine frames (a routine
// awaiting another sits under it).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/flow/lifetime.h"
#include "platform/flow/routine.h"

namespace platform {
class Time;
}

namespace platform::flow_detail {

class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time);
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(LifetimeWatch owner, Routine::Handle routine);
    void Stop(RoutineHandle routine);
    void StopOwner(const void* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle routine) const;

    void AfterPhysicsStep();
    void RunFramePhase();

private:
    struct Record {
        std::uint64_t id = 0;
        LifetimeWatch owner;
        std::vector<Routine::Handle> stack;  // bottom: the routine started; top: the one running
        WaitKind waiting = WaitKind::None;
        double deadline = 0.0;
        long stamp = 0;  // frame count or physics pass when the wait began
        bool running = false;
        bool stopped = false;
    };

    Record* Find(RoutineHandle routine) const;
    bool Due(Record& record);
    bool ConditionHolds(Record& record);
    void Resume(Record& record);
    void Step(Record& record);
    void BeginWait(Record& record, const Wait& wait);
    void Halt(Record& record);
    void FreeFrames(Record& record);
    void Compact();

    const Time& time_;
    std::vector<std::unique_ptr<Record>> records_;  // in start order, so ids are sorted
    std::uint64_t nextId_ = 1;
    long physicsPasses_ = 0;
    int passDepth_ = 0;
};

} // namespace platform::flow_detail
