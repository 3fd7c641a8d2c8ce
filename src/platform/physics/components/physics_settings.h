#pragma once
// The world-wide physics settings of the game, read from assets/presets/PhysicsSettings.json:
//   {"format": 1, "type": "PhysicsSettings", "gravity": [0, -9.81, 0],
//    "ignoredLayerPairs": [{"a": 8, "b": 9}, {"a": 8, "b": 8}]}
// Every layer pair collides unless listed.
#include <vector>

#include "platform/math/vector3.h"
#include "platform/physics/world.h"
#include "platform/scene/asset.h"

namespace platform {

struct LayerPair {
    int a = 0;
    int b = 0;
};

class PhysicsSettings : public Asset {
public:
    static constexpr const char* kResourcePath = "presets/PhysicsSettings";

    Vector3 gravity{0.0f, -9.81f, 0.0f};
    std::vector<LayerPair> ignoredLayerPairs;

    // Pairs naming a layer outside 0..31 are left out with a warning naming the asset and entry.
    physics::CollisionMatrix Matrix() const;
};

// The settings file of the current resource store, or null when there is none (or it has
// errors, which the store logs).
std::shared_ptr<PhysicsSettings> LoadPhysicsSettings();

} // namespace platform
