/*
 * Choosing a name and playing it are separate steps: NextPainSound only advances the caller's
 * index, and PlayLevelSound looks the name up in the level's AudioPlayer.
 */
#include "level/characters/pain_sounds.h"

#include "level/active/manager_controllers.h"
#include "level/utils/audio_player.h"
#include "platform/audio/components/audio_source_component.h"

namespace Corvane {

std::vector<std::string> DefaultPainSounds() {
    return {"Pain_1", "Pain_2", "Pain_3", "Pain_4", "Pain_5", "Pain_6", "Pain_7"};
}

std::string NextPainSound(const std::vector<std::string>& sounds, int& index) {
    if (sounds.empty()) return {};
    // An index from another, longer list starts over rather than reading past the end.
    if (index < 0 || index >= static_cast<int>(sounds.size())) index = 0;
    std::string name = sounds[static_cast<std::size_t>(index)];
    // With seven names, index 6 returns "Pain_7" and wraps to 0.
    index = (index + 1) % static_cast<int>(sounds.size());
    return name;
}

void PlayLevelSound(std::string_view name, float pitch) {
    auto* player = ManagerControllers::GetController<AudioPlayer>();
    if (!player) return;
    platform::AudioSourceComponent* sound = player->GetSound(name);
    if (!sound) return;
    // The pitch stays on the source after playing, so it is set anew before each Play.
    sound->pitch = pitch;
    sound->Play();
}

} // namespace Corvane
