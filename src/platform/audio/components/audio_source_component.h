#pragma once
// A sound source on a scene object. Its source comes from the world's audio device
// (AudioService), its position follows the object's transform every frame, and it stops when
// it stops being enabled or its object is deactivated.
//
// The authored fields may be changed at any time; they reach the sound at the next Play or
// frame. Pitch is kept across plays.
#include <optional>
#include <string>

#include "platform/audio/audio_source.h"
#include "platform/audio/components/audio_clip_asset.h"
#include "platform/data/asset_ref.h"
#include "platform/scene/component.h"

namespace platform {

class AudioSourceComponent : public Component {
public:
    // Authored.
    AssetRef<AudioClipAsset> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // also the playback speed
    bool loop = false;
    bool playOnActivate = true;  // plays each time it becomes enabled on an active object
    bool spatial = false;        // heard from its position rather than the same everywhere
    // Spatial sounds only: plain ones never fade.
    float rolloff = 1.0f;        // 0: no fading with distance
    float minDistance = 1.0f;    // full volume within this
    float maxDistance = 500.0f;  // no further fading beyond this
    std::string outputGroup;     // the mixer group it plays through; empty: the master

    // From the beginning, also when already playing. Does nothing without a clip or outside a world.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Seconds into the clip; 0 when not playing.
    double Time() const;
    // The backend source, for reading its state; null until the component has been in a world.
    const AudioSource* Sound() const { return source_ ? &*source_ : nullptr; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    // Makes the source on first need; null when the object is in no world.
    AudioSource* Source();
    void Sync(AudioSource& source);

    std::optional<AudioSource> source_;
    std::string syncedGroup_;  // the outputGroup last handed to the source
};

} // namespace platform
