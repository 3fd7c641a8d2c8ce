#pragma once
// Glass that shatters when hit hard enough. The split itself is the mesh-shattering kit's
// ("Shatter" to the collider that was hit); the kit hands the fragments back through PostSplit
// and the glass blows them apart. Fragments carry this component too, with LockSound set: they
// never shatter again and make no sound.
#include <vector>

#include "mechanics/hazards/dynamic_object.h"
#include "platform/physics/components/listeners.h"
#include "platform/scene/layer_mask.h"
#include "platform/shatter/mesh_shatter.h"

namespace Corvane {

class GlassObjects : public DynamicObject, public platform::CollisionListener, public platform::ShatterListener {
public:
    // The layer fragments go to (that of touched targets: nothing counts them).
    static constexpr int kFragmentLayer = 13;

    // Authored.
    float breakImpuls = 0.01f;
    float breakVelocity = 0.01f;
    float cooldownTime = 0.5f;
    bool IsDebug = false;
    bool LockSound = false;
    float BreakDelay = 0.0f;
    float PowerFragments = 10.0f;
    platform::LayerMask FragmentImpulsMask;
    bool _allowCollision = false;

    float _timeSinceInstantiated = 0.0f;

    // The hardest hit any glass has seen (weighted), for tuning thresholds.
    static inline float MaxImpuls = 0.0f;
    static inline float MaxVelocity = 0.0f;

    void OnCollisionBegin(const platform::Collision& collision) override { React(collision); }
    void OnCollisionStay(const platform::Collision& collision) override { React(collision); }

    void CreateShatter(const platform::Collision& collision);
    void PostSplit(const std::vector<platform::SceneObject*>& fragments) override;

protected:
    void OnFrame() override;

private:
    void React(const platform::Collision& collision);
    void Shatter(platform::Handle<platform::Collider> own, platform::Vector3 point);
};

} // namespace Corvane
