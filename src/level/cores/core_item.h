#pragma once
// One kind of core a generator hands out, and the catalogue of core templates by id.
#include <vector>

#include "level/cores/core_id.h"
#include "platform/data/asset_ref.h"
#include "platform/data/prefab.h"
#include "platform/render/material.h"
#include "platform/scene/asset.h"

namespace Corvane {

struct CoreItem {
    platform::AssetRef<platform::Prefab> corePrefab;  // its root carries a BaseCore
    platform::Material coreMaterial;
    platform::AssetRef<platform::Prefab> coreTrack;      // may be none
    platform::AssetRef<platform::Prefab> coreShotTrack;  // may be none
};

struct CoreObjectItem {
    CoreId coreId = CoreId::Metal;
    platform::AssetRef<platform::Prefab> CoreObject;
};

class CoresPreset : public platform::Asset {
public:
    std::vector<CoreObjectItem> CoreObjectItems;

    // The template of the first item with that id; null when there is none.
    const platform::SceneObject* GetCoreObject(CoreId coreId) const;
};

} // namespace Corvane
