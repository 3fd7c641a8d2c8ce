#pragma once
// The ids a data file gives its objects. A prefab instance's entry also carries the ids its
// prefab file gave the objects inside it, mapped to the instance's copies, so a file can
// address an object deep inside the prefabs it places.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/scene/references.h"

namespace platform {

class SceneObject;

class ObjectIds {
public:
    struct Entry {
        SceneObject* object = nullptr;
        std::shared_ptr<const ObjectIds> inner;  // for a prefab instance: its prefab's ids
        std::string path;                        // where the file gives the id, for messages
    };

    // False when the id is taken already.
    bool Add(std::int64_t id, SceneObject& object, std::string path, std::shared_ptr<const ObjectIds> inner = nullptr);
    const Entry* Find(std::int64_t id) const;
    std::size_t Size() const { return entries_.size(); }

    // The same ids for a copy of the objects: each object replaced by its copy in `copies`.
    std::shared_ptr<ObjectIds> MappedTo(const ReferenceMap& copies) const;

private:
    std::unordered_map<std::int64_t, Entry> entries_;
};

} // namespace platform
