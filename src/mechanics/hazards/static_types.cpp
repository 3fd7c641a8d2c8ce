/*
 * Registers both static ground components with the global type registry, BubbleLiveTime as a named
 * field; the static local runs the registration once however often it is asked for.
 */
#include "mechanics/hazards/hazards_types.h"
#include "mechanics/hazards/static_object.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterStaticObjectTypes() {
    static const bool registered = [] {
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<StaticObject>("StaticObject").Field("BubbleLiveTime", &StaticObject::BubbleLiveTime);
        types.AddComponentType<StaticObjectController>("StaticObjectController");
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
