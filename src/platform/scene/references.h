#pragma once
// How field values that name other objects are read, written and copied.
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/scene/entity.h"
#include "platform/scene/json.h"

namespace platform {

// Supplied by a loader: turns the JSON form of a reference (an id, a path, an asset path,
// whatever its format uses) into an entity and back. JSON null is "none" and never reaches it.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    // The entity named, or null for "none"; throws DataError (with path) for a dangling one.
    virtual SceneEntity* Resolve(const Json& reference, const std::string& path) = 0;
    // The JSON form of a reference to target.
    virtual Json Refer(const SceneEntity& target, const std::string& path) = 0;
};

// What value conversions need besides the value.
struct ValueContext {
    ReferenceResolver* references = nullptr;  // without one, only null references can be read or written
};

// Instantiation: template entities and their copies, for pointing copied references at the copy.
class ReferenceMap {
public:
    void Add(EntityId original, SceneEntity& copy) { copies_[original.Key()] = &copy; }
    SceneEntity* Find(EntityId original) const {
        auto it = copies_.find(original.Key());
        return it == copies_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<std::uint64_t, SceneEntity*> copies_;
};

} // namespace platform
