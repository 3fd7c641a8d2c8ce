#pragma once
// The game's clocks, advanced by the frame loop.
//
// Per frame the loop calls BeginFrame(delta), then for i < PhysicsStepsDue():
// BeginPhysicsStep(), physics-step hooks, simulation, callbacks, Scheduler::AfterPhysicsStep(),
// EndPhysicsStep(). Everything else in the frame reads the values sampled at BeginFrame.
#include <functional>

namespace platform {

class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr int kMaxPhysicsStepsPerFrame = 8;
    // A hitch longer than this is not replayed: scaled time, physics and timers just lose it.
    static constexpr float kMaxUnscaledDelta = 1.0f / 3.0f;
    static constexpr int kDefaultTargetFrameRate = 60;

    Time();

    float DeltaTime() const;          // scaled frame time; inside a physics step: the step length
    float UnscaledDeltaTime() const { return unscaledDelta_; }  // capped at kMaxUnscaledDelta
    double GameTime() const;          // scaled time at frame start; inside a physics step: FixedTime()
    double UnscaledTime() const { return unscaledTime_; }       // sum of the capped unscaled deltas
    double RealTimeSinceStartup() const;  // wall clock, not capped, not paused
    float FixedDeltaTime() const { return kFixedDeltaTime; }
    double FixedTime() const;         // steps run so far times the step length (the current step included)

    float TimeScale() const { return timeScale_; }
    // Negative or NaN becomes 0 (with a warning). 0 freezes scaled time and physics steps.
    void SetTimeScale(float scale);

    long FrameCount() const { return frameCount_; }  // frames begun; 1 during the first frame
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
    bool InPhysicsStep() const { return inPhysicsStep_; }

    // Replaces the wall clock: seconds since start-up. Headless runs pass a clock that follows
    // the frame time so that real-time waits replay the same way; tests pass a fake.
    void SetRealClock(std::function<double()> secondsSinceStartup);

    // Driven by the frame loop.
    void BeginFrame(float unscaledDelta);  // clamps to [0, kMaxUnscaledDelta], samples the clocks
    int PhysicsStepsDue();                 // takes whole steps out of the scaled accumulator, at most 8
    void BeginPhysicsStep();
    void EndPhysicsStep();
    // Drops the part-step left over from earlier frames, so what follows steps the same way
    // whatever ran before it (a level played after others or on its own). Game time gives the
    // part-step back too: waits set in frames and checked in physics steps keep their length.
    void RestartStepPhase();

private:
    std::function<double()> realClock_;
    float unscaledDelta_ = 0.0f;
    float scaledDelta_ = 0.0f;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double accumulator_ = 0.0;
    long physicsSteps_ = 0;
    float timeScale_ = 1.0f;
    long frameCount_ = 0;
    int targetFrameRate_ = kDefaultTargetFrameRate;
    bool inPhysicsStep_ = false;
};

} // namespace platform
