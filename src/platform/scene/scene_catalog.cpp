/*
 * Keeps scene entries in a list with unique names, searched from the front by name or build index.
 */
#include "platform/scene/scene_catalog.h"

namespace platform {

void SceneCatalog::Add(SceneEntry entry) {
    for (auto& existing : entries_) {
        if (existing.name == entry.name) {
            // Replaced in place, so the entry keeps its position in the list.
            existing = std::move(entry);
            return;
        }
    }
    entries_.push_back(std::move(entry));
}

const SceneEntry* SceneCatalog::Find(std::string_view name) const {
    for (const auto& entry : entries_)
        if (entry.name == name) return &entry;
    return nullptr;
}

// If several entries share a build index, the earliest wins.
const SceneEntry* SceneCatalog::Find(int buildIndex) const {
    for (const auto& entry : entries_)
        if (entry.build_index == buildIndex) return &entry;
    return nullptr;
}

} // namespace platform
