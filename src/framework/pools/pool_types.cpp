#include "framework/pools/pool_types.h"

#include "framework/pools/kiv_pool_loader.h"
#include "framework/pools/kiv_pool_preset.h"
#include "framework/pools/kiv_poolable.h"
#include "platform/data/data_files.h"
#include "platform/data/data_limits.h"
#include "platform/data/data_types.h"
#include "platform/scene/type_registry.h"

namespace Kivhold::Pools {

void RegisterPoolTypes() {
    static const bool registered = [] {
        platform::RegisterDataTypes();
        auto& types = platform::TypeRegistry::Global();
        using Item = KivPoolPreset::Item;
        types.AddRecordType<Item>("KivPoolPreset.Item")
            .Field("prefab", &Item::prefab)
            .Field("initialSize", &Item::initialSize)
            .Field("isGrow", &Item::isGrow)
            .Field("isLimitCapacity", &Item::isLimitCapacity)
            .Field("maxCapacity", &Item::maxCapacity)
            .Field("isOpened", &Item::isOpened);
        types.AddAssetType<KivPoolPreset>("KivPoolPreset").Field("items", &KivPoolPreset::items);
        // Every instance is made when the pool is, so the size is bounded where it is read.
        platform::AddAssetValueCheck(typeid(KivPoolPreset), [](const platform::Asset& asset, platform::IssueList& issues) {
            const auto& items = static_cast<const KivPoolPreset&>(asset).items;
            constexpr int kMost = platform::data_limits::kMaxPoolSize;
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i].initialSize < 0 || items[i].initialSize > kMost)
                    issues.Add("/items/" + std::to_string(i) + "/initialSize",
                               "expected from 0 to " + std::to_string(kMost) + " instances to make at the start");
        });
        types.AddComponentType<KivPoolable>("KivPoolable");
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
