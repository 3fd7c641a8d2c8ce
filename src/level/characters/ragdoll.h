#pragma once
// On a ragdoll's root: gives every body of the ragdoll its mass and makes it a PartRagdoll,
// and bleeds and cries out on demand.
#include <string>
#include <vector>

#include "level/characters/pain_sounds.h"
#include "level/utils/nonrecurring_random.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Corvane {

class Ragdoll : public platform::Component {
public:
    static constexpr float kPainPitch = 1.2f;

    // Authored.
    platform::Handle<platform::ParticleSystem> Blood;
    platform::Handle<platform::ParticleSystem> Blood2;
    float Mass = 1.0f;

    // Shows and plays both blood systems, then the pain sound.
    void ShowBlood();
    void PlaySoundDie();

    static inline int _SoundInd = 0;

protected:
    void OnFirstFrame() override;

private:
    std::vector<std::string> _listPainSound = DefaultPainSounds();
    NonrecurringRandom _nonrecurringRandom{0, 0};
};

} // namespace Corvane
