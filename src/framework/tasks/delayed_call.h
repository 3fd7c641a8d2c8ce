#pragma once
// A function to call once after a delay. Callers keep the shared handle to Kill it; killing
// after it fired, or twice, does nothing.
#include <functional>
#include <memory>
#include <utility>

namespace Kivhold::Core {

class DelayedCall final : public std::enable_shared_from_this<DelayedCall> {
public:
    DelayedCall(float aDelay, std::function<void()> aProcess) : delay(aDelay), _process(std::move(aProcess)) {}

    float delay;                  // seconds still to wait
    bool isUnscaledTime = false;  // count real time, ignoring the time scale

    // True once it is due (it has then run, unless killed) and should leave the list. Not
    // virtual: the arguments live in the stored function, so there are no typed subclasses.
    bool Update(float aDeltaTime) {
        delay -= aDeltaTime;
        if (delay > 0.0f) return false;
        if (_process) std::exchange(_process, nullptr)();
        return true;
    }

    // Cancels it, also when it is due later in the pass that is running now.
    void Kill();
    DelayedCall& SetUpdate(bool aIsUnscaledTime) {
        isUnscaledTime = aIsUnscaledTime;
        return *this;
    }
    void SetProcess(std::function<void()> aProcess) { _process = std::move(aProcess); }
    bool IsPending() const { return static_cast<bool>(_process); }

private:
    std::function<void()> _process;
};

} // namespace Kivhold::Core
