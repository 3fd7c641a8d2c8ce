/*
 * Forwards delayed calls to the owner component's own scheduling, so the calls belong to that
 * owner. A null owner logs an error and yields an empty handle, and the callback is dropped
 * without running.
 */
#include "level/utils/delay.h"

#include <utility>

#include "platform/log/console.h"
#include "platform/scene/component.h"

namespace Corvane {

platform::DelayHandle Delay::Second(platform::Component* owner, float delaySecond, CallBack callBack,
                                    bool unscaledTime) {
    if (!owner) {
        platform::console::Error("Delay.Second without an owner: nothing scheduled");
        return {};
    }
    return owner->After(delaySecond, std::move(callBack), unscaledTime);
}

platform::DelayHandle Delay::Frames(platform::Component* owner, int delayFrames, CallBack callBack,
                                    bool unscaledTime) {
    if (!owner) {
        platform::console::Error("Delay.Frames without an owner: nothing scheduled");
        return {};
    }
    // The count is in steps, not seconds: 30 unscaled waits 0.5 s.
    return owner->AfterSteps(delayFrames, std::move(callBack), unscaledTime);
}

void Delay::CancelAll(platform::Component* owner) {
    if (owner) owner->CancelDelays();
}

} // namespace Corvane
