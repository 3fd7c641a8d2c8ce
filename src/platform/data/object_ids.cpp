/*
 * Ids are kept in a hash map to objects, and copying the map for a cloned tree recurses into the
 * maps of nested prefabs.
 */
#include "platform/data/object_ids.h"

#include "platform/scene/scene_object.h"

namespace platform {

bool ObjectIds::Add(std::int64_t id, SceneObject& object, std::string path, std::shared_ptr<const ObjectIds> inner) {
    // On a duplicate id the first entry stays untouched.
    return entries_.try_emplace(id, Entry{&object, std::move(inner), std::move(path)}).second;
}

const ObjectIds::Entry* ObjectIds::Find(std::int64_t id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : &it->second;
}

std::shared_ptr<ObjectIds> ObjectIds::MappedTo(const ReferenceMap& copies) const {
    auto mapped = std::make_shared<ObjectIds>();
    mapped->entries_.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) {
        auto* copy = static_cast<SceneObject*>(copies.Find(entry.object->Id()));
        if (!copy) continue;  // a destroyed part of the template was not copied
        // Nested maps go through the same `copies`, so it has to cover every depth of the clone.
        mapped->entries_.emplace(id, Entry{copy, entry.inner ? entry.inner->MappedTo(copies) : nullptr, {}});
    }
    return mapped;
}

} // namespace platform
