#pragma once
// The inside of one tween, shared by the manager and the typed tweens. Game code uses
// TweenHandle and the functions in tweens.h instead.
#include <cstdint>
#include <functional>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/scalar.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/math/vector4.h"
#include "platform/scene/entity.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween.h"

namespace platform::tween_detail {

enum class TweenState { Waiting, Moving, Finished, Killed };

class Tween {
public:
    virtual ~Tween() = default;

    // Reads the start value when the tween begins moving (unless it was given one).
    virtual void CaptureStart() = 0;
    // Sets the value at `amount` of the way (eased; may leave 0..1).
    virtual void Apply(float amount) = 0;

    std::uint64_t id = 0;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = kDefaultEase;
    float amplitude = kDefaultEaseAmplitude;
    float period = kDefaultEasePeriod;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // The object or component it drives, and that component's object; none for a free tween.
    EntityId target;
    EntityId targetObject;

    TweenState state = TweenState::Waiting;
    float waited = 0.0f;
    float elapsed = 0.0f;

    bool Alive() const { return state == TweenState::Waiting || state == TweenState::Moving; }
};

// How values of each kind move between two ends; rotations take the shorter arc.
inline float Blend(float a, float b, float t) { return LerpUnclamped(a, b, t); }
inline Vector2 Blend(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, t); }
inline Vector3 Blend(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, t); }
inline Vector4 Blend(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, t); }
inline Color Blend(Color a, Color b, float t) { return LerpUnclamped(a, b, t); }
inline Quaternion Blend(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, t); }

template <class V>
class ValueTween final : public Tween {
public:
    ValueTween(std::function<V()> getter, std::function<void(V)> setter, V to)
        : getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}

    // The two-value form: the start value is set at once, before any delay.
    void StartFrom(V from) {
        from_ = from;
        has_from_ = true;
        setter_(from);
    }

    void CaptureStart() override {
        if (!has_from_) from_ = getter_();
    }
    void Apply(float amount) override { setter_(Blend(from_, to_, amount)); }

private:
    std::function<V()> getter_;
    std::function<void(V)> setter_;
    V from_{};
    V to_;
    bool has_from_ = false;
};

} // namespace platform::tween_detail
