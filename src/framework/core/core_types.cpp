/*
 * The function-local static runs its lambda on the first call only, so later calls skip the
 * registration.
 */
#include "framework/core/core_types.h"

#include "framework/core/kiv_entity.h"
#include "platform/scene/type_registry.h"

namespace Kivhold::Core {

void RegisterCoreTypes() {
    static const bool registered = [] {
        platform::TypeRegistry::Global().AddComponentType<KivEntity>("KivEntity");
        return true;
    }();
    (void)registered;
}

} // namespace Kivhold::Core
