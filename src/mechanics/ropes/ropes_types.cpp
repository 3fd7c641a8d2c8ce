#include "mechanics/ropes/ropes_types.h"

#include "mechanics/ropes/cable.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterRopesTypes() {
    static const bool registered = [] {
        auto& types = platform::TypeRegistry::Global();
        // The segment template field of the cable is not read by it, so it has none.
        types.AddComponentType<Cable>("Cable").Field("Lenght", &Cable::Lenght);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
