#pragma once
// An authored list of pools to create: each item names a template prefab by resource path and
// how its pool is sized. Preset files live under Pools/ ("Pools/sounds_pool"):
//
//   {"format": 1, "type": "KivPoolPreset", "items": [
//     {"prefab": "prefabs/Boom", "initialSize": 3, "isGrow": true}]}
#include <memory>
#include <vector>

#include "platform/data/asset_ref.h"
#include "platform/data/prefab.h"
#include "platform/scene/asset.h"

namespace Kivhold::Pools {

class KivPoolPreset : public platform::Asset {
public:
    struct Item {
        // The template every instance is copied from.
        platform::AssetRef<platform::Prefab> prefab;
        int initialSize = 0;
        bool isGrow = false;
        bool isLimitCapacity = false;
        int maxCapacity = 0;
        bool isOpened = false;  // the editor's fold-out state; unused at run time

        // The template's root, or null when the item names none.
        const platform::SceneObject* Template() const { return prefab ? &prefab->Root() : nullptr; }
    };

    std::vector<Item> items;
};

} // namespace Kivhold::Pools
