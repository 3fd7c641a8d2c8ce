#pragma once
// What the player sees and hears the moment a core takes a target, long before the location is
// won: a white flash, a pop of the target's look, a burst of particles and the hit sound; then
// the look stays dimmed, so the taken target reads as done. Only the look moves: the look is
// the object's direct children without a collider, so the body, its collider and every timing
// of the level stay as they were.
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vector3.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace Corvane {

class HitReaction : public platform::Component {
public:
    static constexpr float kDuration = 0.5f;

    // Authored.
    platform::Handle<platform::ParticleSystem> HitEffect;  // moved out so that it outlives the target
    std::string HitSound = "Hit";                          // a sound of the level's AudioPlayer; empty for none
    float PopScale = 1.35f;                                // the look's largest size, times its own
    platform::Color TakenTint{0.62f, 0.64f, 0.68f};        // what the look's colours turn towards
    float TakenAmount = 0.55f;

    // Once; later calls do nothing.
    void Play();
    bool Played() const { return played_; }

    // The pop's size factor at t in [0, 1]: up at once, a small squash, back to 1 at the end.
    static float PopFactor(float t, float popScale);

private:
    struct Part {
        platform::Handle<platform::Transform> transform;
        platform::Vector3 position;
        platform::Vector3 scale;
    };
    struct Paint {
        platform::Handle<platform::MeshRenderer> renderer;
        platform::Color color;
        platform::Color emission;
    };

    void Apply(float t);

    bool played_ = false;
    std::vector<Part> parts_;
    std::vector<Paint> paints_;
};

} // namespace Corvane
