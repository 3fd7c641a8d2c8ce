/*
 * Describes the pool classes to the global type registry by text name, with the fields that can be
 * set from data. The work sits in the initializer of a function-local static, so it runs on the
 * first call and later calls pass straight through.
 */
#include "framework/pools/pool_types.h"

#include "framework/pools/kiv_pool_loader.h"
#include "framework/pools/kiv_pool_preset.h"
#include "framework/pools/kiv_poolable.h"
#include "platform/data/data_types.h"
#include "platform/scene/type_registry.h"

namespace Kivhold::Pools {

void RegisterPoolTypes() {
    static const bool registered = [] {
        platform::RegisterDataTypes();
        auto& types = platform::TypeRegistry::Global();
        using Item = KivPoolPreset::Item;
        // These strings are the keys that preset files use, so renaming a C++ member must not
        // change them.
        types.AddRecordType<Item>("KivPoolPreset.Item")
            .Field("prefab", &Item::prefab)
            .Field("initialSize", &Item::initialSize)
            .Field("isGrow", &Item::isGrow)
            .Field("isLimitCapacity", &Item::isLimitCapacity)
            .Field("maxCapacity", &Item::maxCapacity)
            .Field("isOpened", &Item::isOpened);
        types.AddAssetType<KivPoolPreset>("KivPoolPreset").Field("items", &KivPoolPreset::items);
        types.AddComponentType<KivPoolable>("KivPoolable");
        // Only the listed fields are registered; the loader's events and one-shot callbacks have
        // to be attached in code.
        types.AddComponentType<KivPoolLoader>("KivPoolLoader")
            .Field("pools", &KivPoolLoader::pools)
            .Field("countPerStep", &KivPoolLoader::countPerStep)
            .Field("loadOnStart", &KivPoolLoader::loadOnStart)
            .Method("StartLoading", &KivPoolLoader::StartLoading);
        return true;
    }();
    (void)registered;
}

} // namespace Kivhold::Pools
