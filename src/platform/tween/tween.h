#pragma once
// A handle to a running tween, for chaining its settings and for stopping it.
//
//   TweenHandle fade = FadeFromTo(getAlpha, setAlpha, 0, 1, 0.25f, widget);
//   fade.SetEase(Ease::OutCubic).SetDelay(0.5f).OnComplete([this] { Shown(); });
//   fade.Kill();      // stops it where it is; its completion callback never runs
//
// A tween starts at once. While it waits out its delay it counts as active and can be killed.
// Settings changed after the tween has begun moving take effect from the next frame. Once a
// tween has finished or been killed its handle is inert: settings are ignored, Kill does nothing
// and IsActive is false. A default-constructed handle is the same.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/tween/easing.h"

namespace platform {

class TweenManager;
namespace tween_detail {
class Tween;
}

// How a tween with several loops starts each one: from the start again, or back the way it came.
enum class LoopMode { Restart, Yoyo };

class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease, float amplitude = kDefaultEaseAmplitude, float period = kDefaultEasePeriod);
    // Seconds before it starts moving; set it before the tween's first frame.
    TweenHandle& SetDelay(float seconds);
    // count: how many times it runs (1, the default, is once); -1 runs until killed.
    TweenHandle& SetLoops(int count, LoopMode mode = LoopMode::Restart);
    // Real time instead of game time, so a time scale of 0 does not hold it.
    TweenHandle& SetUnscaled(bool unscaled = true);
    // After the final value is set. It may start new tweens on the same target.
    TweenHandle& OnComplete(std::function<void()> callback);
    // After each value is set.
    TweenHandle& OnUpdate(std::function<void()> callback);

    void Kill();
    // Waiting out its delay or moving: not finished, not killed, its target still there.
    bool IsActive() const;
    bool IsDelayed() const;

private:
    friend class TweenManager;
    TweenHandle(std::weak_ptr<TweenManager> manager, std::uint64_t id) : manager_(std::move(manager)), id_(id) {}
    tween_detail::Tween* Find() const;

    std::weak_ptr<TweenManager> manager_;
    std::uint64_t id_ = 0;
};

} // namespace platform
