/*
 * Lets a caller adjust, stop and query a tween through a handle. The handle keeps a manager
 * reference that it must lock and an id, so each call looks the tween up afresh with Find. When
 * that fails, setters change nothing but still return the handle, so a chain of calls carries on.
 */
#include "platform/tween/tween.h"

#include "platform/scene/entity.h"
#include "platform/tween/tween_core.h"
#include "platform/tween/tween_manager.h"

namespace platform {

using tween_detail::TweenState;

// A tween whose target entity is gone counts as missing; one without a target skips that test. The
// manager lock ends on return, so use the pointer at once and do not store it.
tween_detail::Tween* TweenHandle::Find() const {
    auto manager = manager_.lock();
    if (!manager) return nullptr;
    tween_detail::Tween* tween = manager->Find(id_);
    if (!tween || !tween->Alive()) return nullptr;
    if (tween->target && !FindEntity(tween->target)) return nullptr;
    return tween;
}

TweenHandle& TweenHandle::SetEase(Ease ease, float amplitude, float period) {
    if (auto* tween = Find()) {
        tween->ease = ease;
        tween->amplitude = amplitude;
        tween->period = period;
    }
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // Negative delays become 0, and so does NaN, since its comparison is false.
    if (auto* tween = Find()) tween->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopMode mode) {
    if (auto* tween = Find()) {
        // Any negative count is stored as -1, while 0 is kept as given.
        tween->loops = count < 0 ? -1 : count;
        tween->loopMode = mode;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (auto* tween = Find()) tween->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (auto* tween = Find()) tween->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (auto* tween = Find()) tween->onUpdate = std::move(callback);
    return *this;
}

void TweenHandle::Kill() {
    // Only marks the state; onComplete is not called here.
    if (auto* tween = Find()) tween->state = TweenState::Killed;
}

bool TweenHandle::IsActive() const { return Find() != nullptr; }

// False also when the tween can no longer be found.
bool TweenHandle::IsDelayed() const {
    auto* tween = Find();
    return tween && tween->state == TweenState::Waiting;
}

} // namespace platform
