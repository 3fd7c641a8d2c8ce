#include "mechanics/hazards/hazards_types.h"

#include "mechanics/bubbles/bubbles_types.h"
#include "mechanics/hazards/spikes.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterHazardsTypes() {
    static const bool registered = [] {
        RegisterStaticObjectTypes();
        RegisterBubblesTypes();
        platform::TypeRegistry::Global().AddComponentType<Spikes>("Spikes");
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
