/*
 * Builds the ready-made fade, move, scale and rotate tweens by pairing a getter with a setter and
 * handing both to TweenTo or TweenFromTo, which add the tween to the current world's manager. The
 * manager calls these closures in later frames, so the transform forms also pass the transform as
 * the target: Step checks that it still exists before touching it.
 */
#include "platform/tween/tweens.h"

#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace platform {

namespace tween_detail {

// A null target leaves both ids unset, so no destroyed object stops the tween.
void SetTarget(Tween& tween, const SceneEntity* target) {
    if (!target) return;
    tween.target = target->Id();
    // The owning object's id is stored too, so KillTweensOf on the object matches a tween that
    // drives only its component.
    if (auto* component = dynamic_cast<const Component*>(target)) tween.targetObject = component->Object().Id();
}

} // namespace tween_detail

namespace {

// The closure refers to the transform itself, not to the parameter, so it may outlive this call
// but must not be called after the transform is gone.
std::function<Vector3()> PositionGetter(Transform& t, Space space) {
    if (space == Space::Local) return [&t] { return t.LocalPosition(); };
    return [&t] { return t.Position(); };
}
std::function<void(Vector3)> PositionSetter(Transform& t, Space space) {
    if (space == Space::Local) return [&t](Vector3 v) { t.SetLocalPosition(v); };
    return [&t](Vector3 v) { t.SetPosition(v); };
}
std::function<Quaternion()> RotationGetter(Transform& t, Space space) {
    if (space == Space::Local) return [&t] { return t.LocalRotation(); };
    return [&t] { return t.Rotation(); };
}
std::function<void(Quaternion)> RotationSetter(Transform& t, Space space) {
    if (space == Space::Local) return [&t](Quaternion q) { t.SetLocalRotation(q); };
    return [&t](Quaternion q) { t.SetRotation(q); };
}

} // namespace

TweenHandle FadeTo(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                   const SceneEntity* target) {
    return TweenTo<float>(std::move(getter), std::move(setter), to, duration, target);
}

TweenHandle FadeFromTo(std::function<float()> getter, std::function<void(float)> setter, float from, float to,
                       float duration, const SceneEntity* target) {
    return TweenFromTo<float>(std::move(getter), std::move(setter), from, to, duration, target);
}

TweenHandle MoveTo(Transform& transform, Vector3 to, float duration, Space space) {
    return TweenTo<Vector3>(PositionGetter(transform, space), PositionSetter(transform, space), to, duration,
                            &transform);
}

// The from value is written to the transform during this call, and the getter goes unused because
// CaptureStart skips it once a start value is set.
TweenHandle MoveFromTo(Transform& transform, Vector3 from, Vector3 to, float duration, Space space) {
    return TweenFromTo<Vector3>(PositionGetter(transform, space), PositionSetter(transform, space), from, to,
                                duration, &transform);
}

// From (1, 2, 3), Axis::Y with to = 10 gives the target (1, 10, 3). The start is still read after
// the delay, so an x that has changed by then is blended back to 1.
TweenHandle MoveAxisTo(Transform& transform, Axis axis, float to, float duration, Space space) {
    Vector3 target = space == Space::Local ? transform.LocalPosition() : transform.Position();
    switch (axis) {
        case Axis::X: target.x = to; break;
        case Axis::Y: target.y = to; break;
        case Axis::Z: target.z = to; break;
    }
    return MoveTo(transform, target, duration, space);
}

TweenHandle ScaleTo(Transform& transform, Vector3 to, float duration) {
    return TweenTo<Vector3>([&transform] { return transform.LocalScale(); },
                            [&transform](Vector3 v) { transform.SetLocalScale(v); }, to, duration, &transform);
}

TweenHandle ScaleFromTo(Transform& transform, Vector3 from, Vector3 to, float duration) {
    return TweenFromTo<Vector3>([&transform] { return transform.LocalScale(); },
                                [&transform](Vector3 v) { transform.SetLocalScale(v); }, from, to, duration,
                                &transform);
}

// Getter and setter must share one space, or the start value would be read in different
// coordinates from those written.
TweenHandle RotateTo(Transform& transform, Quaternion to, float duration, Space space) {
    return TweenTo<Quaternion>(RotationGetter(transform, space), RotationSetter(transform, space), to, duration,
                               &transform);
}

TweenHandle RotateFromTo(Transform& transform, Quaternion from, Quaternion to, float duration, Space space) {
    return TweenFromTo<Quaternion>(RotationGetter(transform, space), RotationSetter(transform, space), from, to,
                                   duration, &transform);
}

int KillTweensOf(const SceneEntity& target) { return TweenManager::Current().KillTweensOf(target); }

} // namespace platform
