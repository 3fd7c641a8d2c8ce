#include "platform/scene/entity.h"

namespace platform {

namespace scene_detail {

constinit EntityTable entities;

} // namespace scene_detail

SceneEntity::SceneEntity() {
    auto& table = scene_detail::entities;
    if (table.slots.empty()) table.slots.emplace_back();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    scene_detail::EntitySlot& slot = table.slots[index];
    slot.entity = this;
    id_ = EntityId{index, slot.generation};
}

SceneEntity::~SceneEntity() {
    auto& table = scene_detail::entities;
    scene_detail::EntitySlot& slot = table.slots[id_.index];
    slot.entity = nullptr;
    // Skip 0 when wrapping so that a default generation never matches a live slot by accident.
    if (++slot.generation == 0) slot.generation = 1;
    table.free.push_back(id_.index);
}

} // namespace platform
