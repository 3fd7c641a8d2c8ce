#pragma once
// A pooled sound: plays one of its clips, at random or in list order, with a little random
// pitch, and joins the engine while it is out of its pool so the instant sound system can send
// it back when the clip's time is up. The time is the clip's length whatever the pitch.
#include <vector>

#include "platform/audio/components/audio_clip_asset.h"
#include "platform/data/asset_ref.h"
#include "platform/math/vector3.h"
#include "platform/scene/component.h"

namespace platform {
class AudioSourceComponent;
class Transform;
} // namespace platform
namespace Kivhold::Core {
class KivEntity;
}
namespace Kivhold::Pools {
class KivPoolable;
}

namespace Corvane {

class InstantSound : public platform::Component {
public:
    // Authored.
    bool playRandom = true;
    int startSoundIndex = 0;  // the first clip in list order; ignored when playing at random
    float pitchRandomness = 0.0f;
    std::vector<platform::AssetRef<platform::AudioClipAsset>> sounds;

    bool IsStopped = false;

    int Count() const { return static_cast<int>(sounds.size()); }
    bool IsPlaying() const { return _isPlaying; }
    float Duration() const { return _duration; }
    void SetDuration(float aDuration) { _duration = aDuration; }

    // Moves to aPosition, then plays a random clip or the next one in list order.
    void Play(platform::Vector3 aPosition);
    void PlayRandomSound();
    // Nothing when aIndex is outside the list or a clip is already playing.
    void PlayAt(int aIndex);
    void Stop();

protected:
    void OnCreated() override;

private:
    void Extracted();
    void Placed();

    platform::Transform* _t = nullptr;
    Kivhold::Pools::KivPoolable* _poolable = nullptr;
    Kivhold::Core::KivEntity* _entity = nullptr;
    platform::AudioSourceComponent* _audioSource = nullptr;
    float _basePitch = 1.0f;
    int _soundIndex = 0;
    bool _isPlaying = false;
    float _duration = 0.0f;  // seconds left
};

} // namespace Corvane
