/*
 * Clones cores from the templates in ListCores, one kind after another, and gives each copy the
 * tracks and look of its kind. GetCore reads and advances coreItemIndex_; GetNextCoreMaterial only
 * reads it, so asking for the look does not use up a turn.
 */
#include "level/cores/cores_generator.h"

#include <string>

#include "level/cores/base_core.h"
#include "platform/log/console.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace Corvane {

// The first entry with the id wins. Null means either no such entry or an entry without an object.
const platform::SceneObject* CoresPreset::GetCoreObject(CoreId coreId) const {
    for (const CoreObjectItem& item : CoreObjectItems)
        if (item.coreId == coreId) return item.CoreObject ? &item.CoreObject->Root() : nullptr;
    return nullptr;
}

void CoreSlot::ShowEmpty() {
    if (auto* empty = Empty.Get()) empty->SetEnabled(true);
    if (auto* full = Full.Get()) full->SetEnabled(false);
}

BaseCore* CoresGenerator::GetCore() {
    if (ListCores.empty()) {
        platform::console::Error("CoresGenerator has no core kinds", this);
        return nullptr;
    }
    if (SingleCore) coreItemIndex_ = 0;
    const int index = coreItemIndex_;
    const CoreItem& item = ListCores[static_cast<std::size_t>(index)];
    // The index moves on before the template is checked, so a faulty kind costs one call and does
    // not block the rotation. Without SingleCore, three kinds come as 0, 1, 2, 0.
    coreItemIndex_ = (index + 1) % static_cast<int>(ListCores.size());
    // Testing the template before cloning leaves no stray copy behind on failure.
    BaseCore* core = item.corePrefab ? item.corePrefab->Root().Get<BaseCore>() : nullptr;
    if (!core) {
        platform::console::Error("CoresGenerator: core kind " + std::to_string(index) +
                                     " has no template with a core on its root",
                                 this);
        return nullptr;
    }
    platform::SceneObject& copy = platform::World::Current().Instantiate(item.corePrefab->Root());
    BaseCore* made = copy.Get<BaseCore>();
    made->SetTrack(item.coreTrack ? &item.coreTrack->Root() : nullptr);
    made->SetShotTrack(item.coreShotTrack ? &item.coreShotTrack->Root() : nullptr);
    made->SetMaterial(item.coreMaterial);
    return made;
}

const platform::Material* CoresGenerator::GetNextCoreMaterial() const {
    if (coreItemIndex_ >= static_cast<int>(ListCores.size())) return nullptr;
    return &ListCores[static_cast<std::size_t>(coreItemIndex_)].coreMaterial;
}

int CoresGenerator::ShowLeft() {
    if (coresLeft_ < static_cast<int>(CoreSlots.size()))
        if (CoreSlot* slot = CoreSlots[static_cast<std::size_t>(coresLeft_)].Get()) slot->ShowEmpty();
    return coresLeft_;
}

} // namespace Corvane
