/*
 * Makes the active-object component types known by name to the global type registry.
 */
#include "level/active/active_types.h"

#include "level/active/active_object.h"
#include "level/active/game_data.h"
#include "level/active/manager_controllers.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterActiveTypes() {
    // The initializer of a local static runs once, so repeated calls, such as the one from
    // RegisterCameraTypes, add nothing twice.
    static const bool registered = [] {
        auto& types = platform::TypeRegistry::Global();
        // The two flags are run-time state, not authored.
        types.AddComponentType<ActiveObject>("ActiveObject")
            .Method("Initialize", &ActiveObject::Initialize)
            .Method("Activate", &ActiveObject::Activate)
            .Method("Deactivate", &ActiveObject::Deactivate);
        types.AddComponentType<ManagerControllers>("ManagerControllers");
        // Registered by name alone: its values are static members, not fields of an instance.
        types.AddComponentType<GameData>("GameData");
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
