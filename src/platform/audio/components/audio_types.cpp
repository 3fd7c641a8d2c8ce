/*
 * Describes the clip asset and the sound source component to the global type registry, pairing
 * each listed member with a string name.
 */
#include "platform/audio/components/audio_types.h"

#include "platform/audio/components/audio_clip_asset.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/scene/type_registry.h"

namespace platform {

void RegisterAudioComponentTypes() {
    // The initializer of a local static runs once, even when threads race to the first call, so
    // repeated calls register nothing twice.
    static const bool registered = [] {
        auto& types = TypeRegistry::Global();
        types.AddAssetType<AudioClipAsset>("AudioClip");
        // The registered name is "AudioSource", yet the type behind it is the component, not the
        // AudioSource class it wraps.
        types.AddComponentType<AudioSourceComponent>("AudioSource")
            .Field("clip", &AudioSourceComponent::clip)
            .Field("volume", &AudioSourceComponent::volume)
            .Field("pitch", &AudioSourceComponent::pitch)
            .Field("loop", &AudioSourceComponent::loop)
            .Field("playOnActivate", &AudioSourceComponent::playOnActivate)
            .Field("spatial", &AudioSourceComponent::spatial)
            .Field("rolloff", &AudioSourceComponent::rolloff)
            .Field("minDistance", &AudioSourceComponent::minDistance)
            .Field("maxDistance", &AudioSourceComponent::maxDistance)
            .Field("outputGroup", &AudioSourceComponent::outputGroup)
            .Method("Play", &AudioSourceComponent::Play)
            .Method("Stop", &AudioSourceComponent::Stop);
        // The value only gives the static something to hold.
        return true;
    }();
    (void)registered;
}

} // namespace platform
