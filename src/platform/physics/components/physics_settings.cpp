/*
 * Loads the game's physics settings and turns the ignored layer pairs into the matrix that
 * PhysicsSpace hands to its simulation when the space is made.
 */
#include "platform/physics/components/physics_settings.h"

#include <string>

#include "platform/data/resources.h"

namespace platform {

physics::CollisionMatrix PhysicsSettings::Matrix() const {
    physics::CollisionMatrix matrix;
    for (std::size_t i = 0; i < ignoredLayerPairs.size(); ++i) {
        const LayerPair& pair = ignoredLayerPairs[i];
        // Checked before Set so that a bad entry such as {8, 40} never reaches the matrix, while
        // the entries after it still apply.
        if (pair.a < 0 || pair.a >= physics::kLayerCount || pair.b < 0 || pair.b >= physics::kLayerCount) {
            console::Warning("ignoredLayerPairs[" + std::to_string(i) + "]: layers " + std::to_string(pair.a) + ", " +
                                 std::to_string(pair.b) + " are not in 0..31; entry left out",
                             this);
            continue;
        }
        matrix.Set(pair.a, pair.b, false);
    }
    return matrix;
}

std::shared_ptr<PhysicsSettings> LoadPhysicsSettings() {
    Resources* resources = Resources::CurrentOrNull();
    // The extension is added for this check only; Load takes the path without it.
    if (!resources || !resources->FileExists(std::string(PhysicsSettings::kResourcePath) + ".json")) return nullptr;
    return resources->Load<PhysicsSettings>(PhysicsSettings::kResourcePath);
}

} // namespace platform
