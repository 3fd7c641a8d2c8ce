/*
 * Registers the rope components with the global type registry, including the Break method that
 * level data binds to. A static local holds the result, so repeated calls do the work once.
 */
#include "mechanics/ropes/ropes_types.h"

#include "level/active/active_types.h"
#include "level/cores/cores_types.h"
#include "mechanics/ropes/cable.h"
#include "mechanics/ropes/rope_core.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterRopesTypes() {
    static const bool registered = [] {
        RegisterActiveTypes();
        RegisterCoresTypes();
        auto& types = platform::TypeRegistry::Global();
        // The segment template field of the cable is not read by it, so it has none.
        types.AddComponentType<Cable>("Cable").Field("Lenght", &Cable::Lenght);
        // CatapultMode is not listed because it is run-time state, written by the component's own
        // methods, while the fields here are the authored ones.
        types.AddComponentType<RopeCore, ActiveObject>("RopeCore")
            .Field("CoreItem", &RopeCore::CoreItem)
            .Field("Rope", &RopeCore::Rope)
            .Field("CoreImpuls", &RopeCore::CoreImpuls)
            .Field("koeffVelosity", &RopeCore::koeffVelosity)
            .Field("Axis", &RopeCore::Axis)
            .Method("Break", &RopeCore::Break);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
