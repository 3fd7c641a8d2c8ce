#pragma once
// A pooled particle burst. It joins the engine while it is out of its pool, so the instant
// effect system can count its playing time down and send it back when the time is up.
// Templates author the particle system with playOnActivate off: the instance is activated at
// the pool before Play moves it, and must not start emitting there.
#include "platform/math/vector3.h"
#include "platform/scene/component.h"

namespace platform {
class ParticleSystem;
class Transform;
} // namespace platform
namespace Kivhold::Core {
class KivEntity;
}
namespace Kivhold::Pools {
class KivPoolable;
}

namespace Corvane {

class InstantEffect : public platform::Component {
public:
    bool IsPlaying() const { return _isPlaying; }
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool aStopped) { _isStopped = aStopped; }
    float Duration() const { return _duration; }
    void SetDuration(float aDuration) { _duration = aDuration; }

    // Moves to aPosition; starts the burst unless it is already playing.
    void Play(platform::Vector3 aPosition);
    void Stop();

protected:
    void OnCreated() override;

private:
    void Extracted();
    void Placed();

    platform::Transform* _t = nullptr;
    Kivhold::Pools::KivPoolable* _poolable = nullptr;
    platform::ParticleSystem* _particles = nullptr;
    Kivhold::Core::KivEntity* _entity = nullptr;
    bool _isStopped = false;
    bool _isPlaying = false;
    float _duration = 0.0f;  // seconds left
};

} // namespace Corvane
