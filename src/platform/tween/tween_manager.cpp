/*
 * Steps a world's tweens once per frame from a stage registered in that world. Add files a tween
 * under a growing id; Advance walks the map in id order and hands each live one to Step, which
 * takes it from waiting through moving to finished or killed. Killing only changes the state; the
 * sweep at the end of Advance is what frees tweens, so callbacks may kill or add during the pass.
 */
#include "platform/tween/tween_manager.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/flow/guarded_call.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace platform {

using tween_detail::Tween;
using tween_detail::TweenState;

TweenManager& TweenManager::Of(World& world) {
    // The world's Tweens stage owns the manager, so it lives exactly as long as the world; this
    // table only finds it again, and an expired entry means that world is gone.
    static std::unordered_map<World*, std::weak_ptr<TweenManager>> managers;
    // Swept before the lookup: a new world can be allocated at a dead one's address and must not
    // find its expired entry, and lock() below must not give null.
    std::erase_if(managers, [](const auto& entry) { return entry.second.expired(); });
    if (auto found = managers.find(&world); found != managers.end()) return *found->second.lock();

    auto manager = std::make_shared<TweenManager>();
    World* owner = &world;
    world.AddStage(FrameStage::Tweens, [manager, owner] {
        Time& time = owner->GetTime();
        manager->Advance(time.DeltaTime(), time.UnscaledDeltaTime());
    });
    managers[&world] = manager;
    return *manager;
}

TweenManager& TweenManager::Current() { return Of(World::Current()); }

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    const std::uint64_t id = next_id_++;
    tween->id = id;
    tweens_[id] = std::move(tween);
    return TweenHandle(weak_from_this(), id);
}

// A finished or killed tween is still found until the next sweep, so a non-null result does not
// mean it is alive.
Tween* TweenManager::Find(std::uint64_t id) const {
    auto found = tweens_.find(id);
    return found == tweens_.end() ? nullptr : found->second.get();
}

int TweenManager::KillTweensOf(const SceneEntity& target) {
    int killed = 0;
    for (auto& [id, tween] : tweens_) {
        if (!tween->Alive()) continue;
        if (tween->target == target.Id() || tween->targetObject == target.Id()) {
            tween->state = TweenState::Killed;
            ++killed;
        }
    }
    return killed;
}

int TweenManager::KillAll() {
    int killed = 0;
    for (auto& [id, tween] : tweens_) {
        if (!tween->Alive()) continue;
        tween->state = TweenState::Killed;
        ++killed;
    }
    return killed;
}

int TweenManager::ActiveCount() const {
    int active = 0;
    for (const auto& [id, tween] : tweens_)
        if (tween->Alive() && (!tween->target || FindEntity(tween->target))) ++active;
    return active;
}

void TweenManager::Advance(float scaledDelta, float unscaledDelta) {
    // Only the tweens that exist now: those made by callbacks wait for the next frame.
    const std::uint64_t end = next_id_;
    // Inserting into a std::map keeps iterators valid, so callbacks may add. With next_id_ at 8,
    // tweens 1 to 7 run and a new 8 ends the loop.
    for (auto it = tweens_.begin(); it != tweens_.end() && it->first < end; ++it) {
        Tween& tween = *it->second;
        if (tween.Alive()) Step(tween, tween.unscaled ? unscaledDelta : scaledDelta);
    }
    std::erase_if(tweens_, [](const auto& entry) { return !entry.second->Alive(); });
}

void TweenManager::Step(Tween& tween, float delta) {
    if (tween.target && !FindEntity(tween.target)) {
        tween.state = TweenState::Killed;
        return;
    }
    if (tween.state == TweenState::Waiting) {
        tween.waited += delta;
        // With delay 0.2, waited 0.15 and delta 0.1, waited becomes 0.25 and 0.05 is carried into
        // elapsed.
        if (tween.waited < tween.delay) return;
        // The part of this frame left after the delay already counts as moving.
        delta = tween.waited - tween.delay;
        tween.state = TweenState::Moving;
        if (!GuardedCall(nullptr, [&] { tween.CaptureStart(); })) {
            tween.state = TweenState::Killed;
            return;
        }
    }

    tween.elapsed += delta;
    const bool forever = tween.loops < 0;
    const int loops = forever ? 0 : std::max(1, tween.loops);
    bool done = false;
    int pass = 0;
    float local = 1.0f;
    // A zero duration finishes on this step, even when looping forever, and so does not reach the
    // divisions below.
    if (tween.duration <= 0.0f) {
        done = true;
        pass = forever ? 0 : loops - 1;
    } else if (!forever && tween.elapsed >= tween.duration * static_cast<float>(loops)) {
        done = true;
        pass = loops - 1;
    } else {
        // Duration 0.5 and elapsed 1.3 give passes 2, pass 0 and local 0.6. Taking fmod before the
        // cast keeps an endless tween's count within int.
        const float passes = std::floor(tween.elapsed / tween.duration);
        pass = static_cast<int>(std::fmod(passes, 2.0f));  // only odd or even matters
        local = (tween.elapsed - passes * tween.duration) / tween.duration;
    }
    // Flipped before easing, so the way back retraces the same curve. Two yoyo loops end on pass
    // 1, with local turned from 1 to 0.
    if (tween.loopMode == LoopMode::Yoyo && pass % 2 == 1) local = 1.0f - local;

    const float amount = Evaluate(tween.ease, local, tween.amplitude, tween.period);
    if (!GuardedCall(nullptr, [&] { tween.Apply(amount); })) {
        tween.state = TweenState::Killed;
        return;
    }
    if (tween.onUpdate) {
        const std::function<void()> update = tween.onUpdate;  // it may replace itself
        GuardedCall(nullptr, update);
    }
    // The update callback may have killed it.
    if (!done || tween.state != TweenState::Moving) return;
    // Set before the callback, so a KillTweensOf inside it neither touches nor counts this tween.
    tween.state = TweenState::Finished;
    if (tween.onComplete) {
        const std::function<void()> complete = std::move(tween.onComplete);
        GuardedCall(nullptr, complete);
    }
}

} // namespace platform
