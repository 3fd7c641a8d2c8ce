/*
 * Finds a sound by looking up a child object by name and taking its audio source; Play goes
 * through the same lookup, so a wrong name warns and plays nothing.
 */
#include "level/utils/audio_player.h"

#include <string>

#include "platform/audio/components/audio_source_component.h"
#include "platform/log/console.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

platform::AudioSourceComponent* AudioPlayer::GetSound(std::string_view nameSound) {
    platform::SceneObject* child = Object().FindChild(nameSound);
    platform::AudioSourceComponent* source = child ? child->Get<platform::AudioSourceComponent>() : nullptr;
    // A missing child and a child without a source give the same warning.
    if (!source) platform::console::Warning("AudioPlayer has no sound \"" + std::string(nameSound) + "\"", this);
    return source;
}

void AudioPlayer::Play(std::string_view nameSound) {
    if (auto* source = GetSound(nameSound)) source->Play();
}

} // namespace Corvane
