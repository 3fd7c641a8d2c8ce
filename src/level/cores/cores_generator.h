#pragma once
// Builds the next core from its list of kinds, in list order, repeating.
#include <vector>

#include "level/active/active_object.h"
#include "level/cores/core_item.h"
#include "level/cores/core_slot.h"

namespace Corvane {

class BaseCore;

class CoresGenerator : public ActiveObject {
public:
    platform::AssetRef<Corvane::CoresPreset> CoresPreset;  // the catalogue; cores come from ListCores
    std::vector<CoreItem> ListCores;
    std::vector<platform::Handle<CoreSlot>> CoreSlots;
    bool SingleCore = false;

    // A new core at the scene's top level, not yet initialized. An empty list, or a kind
    // without a core template, logs an error and gives null.
    BaseCore* GetCore();
    // The look of the next kind; null past the end of the list.
    const platform::Material* GetNextCoreMaterial() const;
    // Marks the slot of the shot on the display; returns its index.
    int ShowLeft();

private:
    int coreItemIndex_ = 0;
    int coresLeft_ = 0;  // nothing changes it: the first slot is marked every time
};

} // namespace Corvane
