#pragma once
// What the player sees and hears when a shot core falls out of play: a puff where it leaves the
// view, the miss sound and a short red flash of the core. Nothing here touches its body.
#include <string>

#include "platform/math/color.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace Corvane {

class MissReaction : public platform::Component {
public:
    static constexpr float kFlashTime = 0.6f;

    // Authored.
    platform::Handle<platform::ParticleSystem> MissEffect;  // moved out so that it outlives the core
    std::string MissSound = "Miss";                         // a sound of the level's AudioPlayer; empty for none
    platform::Color FlashColor{1.0f, 0.16f, 0.12f};

    // Once; later calls do nothing.
    void Play();
    bool Played() const { return played_; }

private:
    void Flash(float t);

    bool played_ = false;
    platform::Handle<platform::MeshRenderer> look_;
    platform::Color color_;
    platform::Color emission_;
};

} // namespace Corvane
