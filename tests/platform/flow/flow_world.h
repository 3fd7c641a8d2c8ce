#pragma once
// A hand-driven frame loop for the flow tests: the clocks, one scheduler, a fake wall clock,
// and hooks standing in for the physics-step and per-frame hooks of components.
#include <functional>

#include "platform/flow/scheduler.h"
#include "platform/flow/time.h"

namespace flowtest {

inline constexpr float kFrame = 1.0f / 60.0f;

struct FlowWorld {
    platform::Time time;
    platform::Scheduler scheduler{time};
    double realNow = 0.0;
    std::function<void()> physicsHook;  // once per physics step, before the step's waits resume
    std::function<void()> frameHook;    // once per frame, before routines and timed calls

    FlowWorld() {
        time.SetRealClock([this] { return realNow; });
    }

    // One frame in the engine's order. The wall clock moves by `real`, or by `delta` when negative.
    void Frame(float delta = kFrame, double real = -1.0) {
        realNow += real < 0.0 ? delta : real;
        time.BeginFrame(delta);
        const int steps = time.PhysicsStepsDue();
        for (int i = 0; i < steps; ++i) {
            time.BeginPhysicsStep();
            if (physicsHook) physicsHook();
            scheduler.AfterPhysicsStep();
            time.EndPhysicsStep();
        }
        if (frameHook) frameHook();
        scheduler.RunFramePhase();
    }

    void Frames(int count, float delta = kFrame) {
        for (int i = 0; i < count; ++i) Frame(delta);
    }

    // Runs frames until `done` holds, at most `limit`; returns how many ran (limit + 1 if never).
    int FramesUntil(const std::function<bool()>& done, int limit = 1000, float delta = kFrame) {
        for (int i = 1; i <= limit; ++i) {
            Frame(delta);
            if (done()) return i;
        }
        return limit + 1;
    }
};

} // namespace flowtest
