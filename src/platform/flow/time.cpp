#include "platform/flow/time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "platform/log/console.h"

namespace platform {

namespace {
// Step arithmetic runs in double; the tolerance keeps 50 frames of 1/60 s at exactly 50/60 s
// worth of steps despite rounding in the sum.
// The exact 0.02, not the float widened (0.0199999995...), so 50 steps make exactly one second.
constexpr double kStepLength = 0.02;
constexpr double kStepTolerance = 1e-9;
} // namespace

Time::Time() {
    const auto start = std::chrono::steady_clock::now();
    realClock_ = [start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
}

float Time::DeltaTime() const { return inPhysicsStep_ ? kFixedDeltaTime : scaledDelta_; }

double Time::GameTime() const { return inPhysicsStep_ ? FixedTime() : gameTime_; }

double Time::RealTimeSinceStartup() const { return realClock_(); }

double Time::FixedTime() const { return static_cast<double>(physicsSteps_) * kStepLength; }

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        console::Warning("Time scale " + std::to_string(scale) + " is not allowed; using 0");
        scale = 0.0f;
    }
    timeScale_ = scale;
}

void Time::SetRealClock(std::function<double()> secondsSinceStartup) {
    realClock_ = std::move(secondsSinceStartup);
}

void Time::BeginFrame(float unscaledDelta) {
    if (!(unscaledDelta > 0.0f)) unscaledDelta = 0.0f;  // NaN and negative deltas too
    unscaledDelta_ = std::min(unscaledDelta, kMaxUnscaledDelta);
    scaledDelta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    gameTime_ += scaledDelta_;
    accumulator_ += scaledDelta_;
    ++frameCount_;
}

int Time::PhysicsStepsDue() {
    const double whole = std::floor((accumulator_ + kStepTolerance) / kStepLength);
    const int steps = static_cast<int>(std::min<double>(whole, kMaxPhysicsStepsPerFrame));
    accumulator_ = std::max(0.0, accumulator_ - steps * kStepLength);
    // Past the cap, the backlog is dropped rather than carried: physics slows down instead of
    // spiralling into ever longer frames.
    if (whole > kMaxPhysicsStepsPerFrame) accumulator_ = std::fmod(accumulator_, kStepLength);
    return steps;
}

void Time::RestartStepPhase() {
    gameTime_ -= accumulator_;
    accumulator_ = 0.0;
}

void Time::BeginPhysicsStep() {
    ++physicsSteps_;
    inPhysicsStep_ = true;
}

void Time::EndPhysicsStep() { inPhysicsStep_ = false; }

} // namespace platform
