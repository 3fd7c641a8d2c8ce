/*
 * Keeps a sound source in step with plain authored fields by comparing and copying them, so the
 * fields need no setters. Play makes the source if needed, syncs it and only then starts it, so
 * the sound begins with current values. Each late frame syncs again, while stopping and the
 * queries leave an absent source unmade.
 */
#include "platform/audio/components/audio_source_component.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/components/audio_service.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace platform {

AudioSource* AudioSourceComponent::Source() {
    if (!source_) {
        World* world = GetWorld();
        if (!world) return nullptr;
        source_.emplace(AudioService::DeviceFor(*world).CreateSource());
    }
    return &*source_;
}

void AudioSourceComponent::Sync(AudioSource& source) {
    std::shared_ptr<const AudioClip> wanted = clip ? clip->Clip() : nullptr;
    // Setting the clip stops the sound, so only a different one is set.
    if (source.Clip() != wanted) source.SetClip(std::move(wanted));
    // The source clamps volume, so an authored 1.5 reads back as 1 and is handed over again at
    // each sync.
    if (source.Volume() != volume) source.SetVolume(volume);
    if (source.Pitch() != pitch) source.SetPitch(pitch);
    if (source.Loop() != loop) source.SetLoop(loop);
    if (source.Spatial() != spatial) source.SetSpatial(spatial);
    if (source.Rolloff() != rolloff || source.MinDistance() != minDistance || source.MaxDistance() != maxDistance)
        source.SetRolloff(rolloff, minDistance, maxDistance);
    // Asked again only when the authored name changes, so a missing group warns once.
    if (outputGroup != syncedGroup_) {
        // Both names start empty, so a component without an authored group never asks and stays on
        // the master.
        source.SetOutputGroup(outputGroup);
        syncedGroup_ = outputGroup;
    }
    source.SetPosition(GetTransform().Position());
}

void AudioSourceComponent::Play() {
    if (AudioSource* source = Source()) {
        Sync(*source);
        source->Play();
    }
}

void AudioSourceComponent::Stop() {
    if (source_) source_->Stop();
}

bool AudioSourceComponent::IsPlaying() const { return source_ && source_->Playing(); }

double AudioSourceComponent::Time() const { return source_ ? source_->Time() : 0.0; }

// Making the source here also ties the world to its current device: installing a different one
// afterwards throws.
void AudioSourceComponent::OnCreated() { Source(); }

void AudioSourceComponent::OnEnabled() {
    if (playOnActivate) Play();
}

void AudioSourceComponent::OnLateFrame() {
    if (source_) Sync(*source_);
}

void AudioSourceComponent::OnDisabled() { Stop(); }

} // namespace platform
