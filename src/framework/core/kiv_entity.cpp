/*
 * Looks up an entity's components by runtime type and announces changes through its events.
 * Removing a component destroys it, records it as the one being removed, then raises the event
 * that KivEngine passes to the families. A registered entity that is destroyed takes itself out of
 * the engine.
 */
#include "framework/core/kiv_entity.h"

#include <utility>

#include "framework/core/kiv_engine.h"
#include "platform/scene/type_info.h"
#include "platform/scene/type_registry.h"

namespace Kivhold::Core {

// Returns the first match in component order, climbing each component's base types: asking for A
// finds a B derived from A.
platform::Component* KivEntity::Get(std::type_index aType) const {
    const platform::SceneObject& object = Object();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        platform::Component& component = object.ComponentAt(i);
        if (component.IsGone()) continue;
        for (const platform::TypeInfo* type = &component.Type(); type; type = type->Base())
            if (type->CppType() == aType) return &component;
    }
    return nullptr;
}

platform::Component* KivEntity::Remove(platform::Component* aComponent) {
    if (!aComponent) return nullptr;
    // Read before destruction, while the dynamic type can still be asked for.
    const std::type_index type(typeid(*aComponent));
    DestroyComponent(aComponent);
    // Static, not a member: a handler may destroy this entity before the raise returns.
    platform::Component* outer = std::exchange(_beingRemoved, aComponent);
    EventComponentRemoved.Raise(this, type);
    // Nested removals unwind in order: if a handler for A removes B, the value runs null, A, B, A,
    // null.
    _beingRemoved = outer;
    return aComponent;
}

// The flag changes before the raise, so listeners read the new state.
void KivEntity::OnAddedToEngine() {
    IsAddedToEngine = true;
    EventAddedToEngine.Raise(this);
}

void KivEntity::OnRemovedFromEngine() {
    IsAddedToEngine = false;
    EventRemovedFromEngine.Raise(this);
}

void KivEntity::DestroyComponent(platform::Component* aComponent) { aComponent->Destroy(); }

void KivEntity::OnDestroyed() {
    if (IsAddedToEngine) KivEngine::RemoveEntity(this);
}

} // namespace Kivhold::Core
