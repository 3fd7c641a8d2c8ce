#pragma once
// Makes a copy of a prefab by resource path and hands back the component the caller wants.
#include <string>

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Corvane {

class ObjectFactory {
public:
    ObjectFactory() = delete;

    // The copy's own T, else the first T in its active children; null when there is none. A path
    // that gives no copy is an assertion naming it. Under aParent the copy keeps the prefab's
    // local pose (not its world pose).
    template <class T>
    static T* Create(const std::string& aPrefabPath, platform::Transform* aParent) {
        platform::SceneObject* instance = Instantiate(aPrefabPath, aParent);
        if (!instance) return nullptr;
        if (T* own = instance->Get<T>()) return own;
        return instance->FindInChildren<T>();
    }

    // The copy itself, or null after the assertion.
    static platform::SceneObject* Instantiate(const std::string& aPrefabPath, platform::Transform* aParent);
};

} // namespace Corvane
