#pragma once
// Making tweens. Each starts at once in the current world and returns its handle; chain the
// easing (OutQuad when not set), delay, loops and callbacks on it.
//
// The "To" forms read their start value when the delay ends, so a delayed tween starts from
// wherever the value is by then. The "FromTo" forms set the start value at once, even before a
// delay, so a view faded in after 0.5 s is transparent in the meantime.
//
// The target is the object or component a tween drives: its tweens stop silently when it is
// destroyed, and KillTweensOf finds them by it. Transform tweens take the transform as their
// target; killing by its object finds them too.
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/scene_object.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_core.h"
#include "platform/tween/tween_manager.h"

namespace platform {

class Transform;

enum class Space { Local, World };
enum class Axis { X, Y, Z };

namespace tween_detail {

void SetTarget(Tween& tween, const SceneEntity* target);

template <class V>
std::unique_ptr<ValueTween<V>> Make(std::function<V()> getter, std::function<void(V)> setter, V to, float duration,
                                    const SceneEntity* target) {
    auto tween = std::make_unique<ValueTween<V>>(std::move(getter), std::move(setter), to);
    tween->duration = duration;
    SetTarget(*tween, target);
    return tween;
}

} // namespace tween_detail

// Any value through a getter and a setter: float, Vector2, Vector3, Vector4, Color, Quaternion.
template <class V>
TweenHandle TweenTo(std::function<V()> getter, std::function<void(V)> setter, V to, float duration,
                    const SceneEntity* target = nullptr) {
    return TweenManager::Current().Add(
        tween_detail::Make<V>(std::move(getter), std::move(setter), to, duration, target));
}

template <class V>
TweenHandle TweenFromTo(std::function<V()> getter, std::function<void(V)> setter, V from, V to, float duration,
                        const SceneEntity* target = nullptr) {
    auto tween = tween_detail::Make<V>(std::move(getter), std::move(setter), to, duration, target);
    tween->StartFrom(from);
    return TweenManager::Current().Add(std::move(tween));
}

// Alpha of anything that has one (widgets, sprites, labels, materials), 0..1.
TweenHandle FadeTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                   const SceneEntity* target = nullptr);
TweenHandle FadeFromTo(std::function<float()> getter, std::function<void(float)> setter, float from, float to,
                       float duration, const SceneEntity* target = nullptr);

// Position, in world space or the parent's.
TweenHandle MoveTo(Transform& transform, Vector3 to, float duration, Space space = Space::World);
TweenHandle MoveFromTo(Transform& transform, Vector3 from, Vector3 to, float duration, Space space = Space::World);
// One coordinate; the other two are held at their values now, so the whole target is fixed
// when the tween is made.
TweenHandle MoveAxisTo(Transform& transform, Axis axis, float to, float duration, Space space = Space::World);

// Local scale.
TweenHandle ScaleTo(Transform& transform, Vector3 to, float duration);
TweenHandle ScaleFromTo(Transform& transform, Vector3 from, Vector3 to, float duration);

// Rotation along the shorter arc, in world space or the parent's.
TweenHandle RotateTo(Transform& transform, Quaternion to, float duration, Space space = Space::World);
TweenHandle RotateFromTo(Transform& transform, Quaternion from, Quaternion to, float duration,
                         Space space = Space::World);

// Kills (without completing) the target's tweens in the current world; see TweenManager.
int KillTweensOf(const SceneEntity& target);
// The same through a weak handle; nothing to kill once its target is gone.
template <class T>
int KillTweensOf(const Handle<T>& target) {
    T* alive = target.Get();
    if (!alive) return 0;
    if constexpr (std::is_base_of_v<SceneEntity, T>) {
        return KillTweensOf(static_cast<const SceneEntity&>(*alive));
    } else {
        auto* entity = dynamic_cast<const SceneEntity*>(alive);
        return entity ? KillTweensOf(*entity) : 0;
    }
}

} // namespace platform
