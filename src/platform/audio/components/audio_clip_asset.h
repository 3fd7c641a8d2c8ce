#pragma once
// A sound clip as an asset, so authored fields can name one by resource path:
//   "clip": "sounds/Shoot"   ->  assets/sounds/Shoot.wav
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/scene/asset.h"

namespace platform {

class Resources;

class AudioClipAsset : public Asset {
public:
    explicit AudioClipAsset(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

private:
    std::shared_ptr<const AudioClip> clip_;
};

// Lets the store turn ".wav" files into AudioClipAsset. A file the audio module cannot read is a
// load error naming the file as the store shows it, with the reader's reason.
void AddAudioLoaders(Resources& resources);

} // namespace platform
