/*
 * Delivers a named call by listing the object's component ids, then looking each one up again just
 * before its registered method is invoked.
 */
#include "platform/scene/message.h"

#include <vector>

#include "platform/flow/guarded_call.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_info.h"

namespace platform {

bool SendMessage(SceneObject& object, std::string_view name, const MethodArgument& argument) {
    // By id: a receiver may add or remove components, or destroy the object outright.
    std::vector<EntityId> ids;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) ids.push_back(object.ComponentAt(i).Id());
    bool received = false;
    for (EntityId id : ids) {
        // Null means an earlier receiver caused this component to be freed; one merely flagged as
        // destroyed is still found and called.
        auto* component = static_cast<Component*>(scene_detail::FindEvenIfGone(id));
        if (!component) continue;
        const MethodInfo* method = component->Type().FindMethod(name, argument.Kind());
        if (!method) continue;
        // Set before the call, so a receiver that throws still counts.
        received = true;
        GuardedCall(component, [&] { method->Invoke(*component, argument); });
    }
    return received;
}

} // namespace platform
