#include "platform/data/data_types.h"

#include "platform/data/prefab.h"
#include "platform/data/text_asset.h"
#include "platform/scene/type_registry.h"

namespace platform {

void RegisterDataTypes() {
    static const bool registered = [] {
        auto& types = TypeRegistry::Global();
        // Neither can be made from an asset file: they come from their own kinds of file.
        types.AddAssetType<Prefab>("Prefab");
        types.AddAssetType<TextAsset>("TextAsset");
        return true;
    }();
    (void)registered;
}

} // namespace platform
