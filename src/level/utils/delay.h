#pragma once
// Delayed calls owned by a component. A call ends without calling back when its owner's object
// is deactivated or destroyed first, and CancelAll(owner) drops every pending call of that
// owner (only those; calls it started on other components stay).
#include <functional>

#include "platform/flow/scheduler.h"

namespace platform {
class Component;
}

namespace Corvane {

class Delay {
public:
    using CallBack = std::function<void()>;

    // After delaySecond of scaled (or real) time; never inside this call, also for 0 s: the
    // earliest is the next frame.
    static platform::DelayHandle Second(platform::Component* owner, float delaySecond, CallBack callBack,
                                        bool unscaledTime = false);
    // After delayFrames physics steps; 0 or less calls back at once, inside this call. Unscaled,
    // it waits delayFrames / 60 s of real time instead.
    static platform::DelayHandle Frames(platform::Component* owner, int delayFrames, CallBack callBack,
                                        bool unscaledTime = false);
    static void CancelAll(platform::Component* owner);
};

} // namespace Corvane
