/*
 * Labels an asset by its dynamic type, so a derived class shows its own registered name and an
 * unregistered one reads "Asset".
 */
#include "platform/scene/asset.h"

#include <typeinfo>

#include "platform/scene/type_registry.h"

namespace platform {

std::string Asset::LogName() const {
    const TypeInfo* type = TypeRegistry::Global().Find(typeid(*this));
    return name_ + " (" + (type ? type->Name() : std::string("Asset")) + ")";
}

} // namespace platform
