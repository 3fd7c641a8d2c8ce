/*
 * Play moves the instance and chooses an index, PlayAt decides whether that clip may start, and
 * Stop ends it. While a clip plays, the instant sound system lowers _duration and calls Stop when
 * the time is up. Stop raises IsStopped, which the system clears as it returns the instance to its
 * pool. OnCreated has to run before Play, since it sets _t.
 */
#include "shell/effects/instant_sound.h"

#include "framework/core/kiv_engine.h"
#include "framework/core/kiv_entity.h"
#include "framework/pools/kiv_poolable.h"
#include "framework/utils/kiv_random.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "shell/log/log.h"

namespace Corvane {

using Kivhold::Core::KivEngine;
using Kivhold::Utils::KivRandom;

void InstantSound::OnCreated() {
    _t = &GetTransform();
    _poolable = Object().Get<Kivhold::Pools::KivPoolable>();
    _entity = Object().Get<Kivhold::Core::KivEntity>();
    _audioSource = Object().Get<platform::AudioSourceComponent>();
    // The authored pitch is kept once, so each play varies around it instead of drifting from the
    // last random pitch.
    if (_audioSource) _basePitch = _audioSource->pitch;
    _soundIndex = startSoundIndex >= 0 && startSoundIndex < Count() ? startSoundIndex : 0;
    if (_poolable) {
        _poolable->EventExtractedFromPool.Add(Life(), this, &InstantSound::Extracted);
        _poolable->EventPlacedToPool.Add(Life(), this, &InstantSound::Placed);
    }
}

void InstantSound::Extracted() { KivEngine::AddEntity(_entity); }

void InstantSound::Placed() { KivEngine::RemoveEntity(_entity); }

void InstantSound::Play(platform::Vector3 aPosition) {
    _t->SetPosition(aPosition);
    if (playRandom) {
        PlayRandomSound();
        return;
    }
    // With three clips the index runs 0, 1, 2, 0. An empty list stays at 0, since a modulo by zero
    // is undefined.
    PlayAt(_soundIndex);
    // Once per play, so list order holds even when a play was refused.
    _soundIndex = Count() > 0 ? (_soundIndex + 1) % Count() : 0;
}

// With an empty list, PlayAt refuses whatever index comes back.
void InstantSound::PlayRandomSound() { PlayAt(KivRandom::Range(0, Count() - 1, platform::Random::ForLooks())); }

void InstantSound::PlayAt(int aIndex) {
    if (aIndex < 0 || _isPlaying || aIndex >= Count()) return;
    const auto& clip = sounds[static_cast<std::size_t>(aIndex)];
    if (!clip) {
        A::Warning("`" + Object().Name() + "`: some of its sounds are not defined.", "[InstantSound]", this);
        return;
    }
    _duration = static_cast<float>(clip->Clip()->Length());
    if (_audioSource) {
        _audioSource->clip = clip;
        _audioSource->pitch = _basePitch + KivRandom::Randomness(pitchRandomness, platform::Random::ForLooks());
        _audioSource->Play();
    }
    _isPlaying = true;
}

// An idle sound leaves IsStopped alone, so stopping it doesn't ask the system for another return
// to the pool.
void InstantSound::Stop() {
    if (!_isPlaying) return;
    if (_audioSource) _audioSource->Stop();
    _isPlaying = false;
    IsStopped = true;
    _duration = 0.0f;
}

} // namespace Corvane
