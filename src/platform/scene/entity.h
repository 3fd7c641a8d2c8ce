#pragma once
// The base of everything a weak handle can name: scene objects and components.
//
// Every entity owns a slot in one process-wide table: a pointer and a generation. A handle is
// (slot, generation); it resolves to null once the entity is flagged for destruction (that
// happens at once, even when its removal waits for the end of the frame) and after it is freed,
// because freeing bumps the slot's generation before the slot is reused.
#include <cstdint>
#include <vector>

#include "platform/log/console.h"

namespace platform {

struct EntityId {
    std::uint32_t index = 0;  // 0 names nothing
    std::uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    friend bool operator==(EntityId, EntityId) = default;
    std::uint64_t Key() const { return (std::uint64_t{generation} << 32) | index; }
};

class SceneEntity;

namespace scene_detail {

struct EntitySlot {
    SceneEntity* entity = nullptr;
    std::uint32_t generation = 1;
};

struct EntityTable {
    std::vector<EntitySlot> slots;  // slot 0 stays empty
    std::vector<std::uint32_t> free;
};

// Constant-initialised, so it outlives every entity held by other static objects.
extern EntityTable entities;

// The entity, flagged or not, as long as it has not been freed. For the engine's own
// bookkeeping, which must still reach flagged entities to finish destroying them.
inline SceneEntity* FindEvenIfGone(EntityId id) {
    const EntityTable& table = entities;
    if (id.index == 0 || id.index >= table.slots.size()) return nullptr;
    const EntitySlot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.entity : nullptr;
}

} // namespace scene_detail

class SceneEntity : public LogContext {
public:
    SceneEntity(const SceneEntity&) = delete;
    SceneEntity& operator=(const SceneEntity&) = delete;
    ~SceneEntity() override;

    EntityId Id() const { return id_; }
    // Flagged for destruction: handles read null, queries skip it, no more callbacks.
    bool IsGone() const { return gone_; }

protected:
    SceneEntity();

private:
    friend class SceneObject;
    friend class Component;
    friend struct SceneAccess;
    void MarkGone() { gone_ = true; }

    EntityId id_;
    bool gone_ = false;
};

// What handles resolve through: null when the entity is flagged or freed.
inline SceneEntity* FindEntity(EntityId id) {
    SceneEntity* entity = scene_detail::FindEvenIfGone(id);
    return entity && !entity->IsGone() ? entity : nullptr;
}

} // namespace platform
