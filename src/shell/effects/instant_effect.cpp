#include "shell/effects/instant_effect.h"

#include "framework/core/kiv_engine.h"
#include "framework/core/kiv_entity.h"
#include "framework/pools/kiv_poolable.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

using Kivhold::Core::KivEngine;

// Runs when the pool makes the copy, while it is still active. The parts sit on the same
// object as this component and live as long as it does.
void InstantEffect::OnCreated() {
    _t = &GetTransform();
    _poolable = Object().Get<Kivhold::Pools::KivPoolable>();
    _particles = Object().Get<platform::ParticleSystem>();
    _entity = Object().Get<Kivhold::Core::KivEntity>();
    if (_poolable) {
        _poolable->EventExtractedFromPool.Add(Life(), this, &InstantEffect::Extracted);
        _poolable->EventPlacedToPool.Add(Life(), this, &InstantEffect::Placed);
    }
}

void InstantEffect::Extracted() { KivEngine::AddEntity(_entity); }

void InstantEffect::Placed() { KivEngine::RemoveEntity(_entity); }

void InstantEffect::Play(platform::Vector3 aPosition) {
    _t->SetPosition(aPosition);
    if (_isPlaying) return;
    _duration = _particles ? _particles->duration : 0.0f;
    if (_particles) _particles->Play();
    _isStopped = false;
    _isPlaying = true;
}

void InstantEffect::Stop() {
    if (!_isPlaying) return;
    if (_particles) _particles->Stop();
    _duration = 0.0f;
    _isStopped = true;
    _isPlaying = false;
}

} // namespace Corvane
