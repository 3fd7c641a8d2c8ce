#pragma once
// The level's sounds by name: each is a direct child named after it, with an audio source.
#include <string_view>

#include "level/active/active_object.h"

namespace platform {
class AudioSourceComponent;
}

namespace Corvane {

class AudioPlayer : public ActiveObject {
public:
    // From the beginning. A name without a child (or without a source) logs a warning.
    void Play(std::string_view nameSound);
    // For a pitch change before Play; null (with a warning) when there is no such sound.
    platform::AudioSourceComponent* GetSound(std::string_view nameSound);
};

} // namespace Corvane
