/*
 * Registers the two basic marker types, once however often it is called;
 * RegisterTriggerVolumeTypes calls it before adding its own types.
 */
#include "mechanics/triggers/triggers_types.h"

#include "mechanics/triggers/markers.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterTriggersTypes() {
    static const bool registered = [] {
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<TransformData>("TransformData");
        types.AddComponentType<DynamicMarker>("DynamicMarker");
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
