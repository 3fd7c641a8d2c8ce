#pragma once
// The tweens of one world. Each world gets its manager the first time a tween is made in it;
// the manager advances every tween in the world's Tweens stage (after routines and timed calls,
// before the animators) and goes away with the world.
//
// Every frame, in the order the tweens were made: a tween whose target object or component has
// been destroyed stops silently; a waiting tween counts down its delay (scaled or unscaled);
// a moving tween sets its value, runs its update callback and, at its end, its completion
// callback. Tweens made during this pass start moving next frame. An exception from a setter
// stops that tween; one from a callback is logged; either way the other tweens go on.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/tween/tween.h"
#include "platform/tween/tween_core.h"

namespace platform {

class SceneEntity;
class World;

class TweenManager : public std::enable_shared_from_this<TweenManager> {
public:
    // The manager of this world, made on first use.
    static TweenManager& Of(World& world);
    // The manager of World::Current() (std::logic_error when there is no world).
    static TweenManager& Current();

    TweenHandle Add(std::unique_ptr<tween_detail::Tween> tween);

    // Kills, without completing, every tween driving the target; for a scene object also those
    // driving any of its components (its transform included). Returns how many.
    int KillTweensOf(const SceneEntity& target);
    int KillAll();

    // Tweens waiting or moving.
    int ActiveCount() const;

    // One pass over every tween: what the Tweens stage runs each frame.
    void Advance(float scaledDelta, float unscaledDelta);

    tween_detail::Tween* Find(std::uint64_t id) const;

private:
    void Step(tween_detail::Tween& tween, float delta);

    std::map<std::uint64_t, std::unique_ptr<tween_detail::Tween>> tweens_;  // ids grow: creation order
    std::uint64_t next_id_ = 1;
};

} // namespace platform
