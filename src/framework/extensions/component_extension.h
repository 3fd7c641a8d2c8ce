#pragma once
// Component searches starting from a component: on its own object, or above it.
#include <string_view>

#include "framework/extensions/scene_object_extension.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace Kivhold::Extensions {

class ComponentExtension {
public:
    // Whether the component's object also holds a T (or something derived from it).
    template <class T>
    static bool Has(const platform::Component& aComponent) {
        return aComponent.Object().Get<T>() != nullptr;
    }
    // The T on the component's object, added when there is none.
    template <class T>
    static T& GetOrAdd(const platform::Component& aComponent) {
        if (T* found = aComponent.Object().Get<T>()) return *found;
        return aComponent.Object().Add<T>();
    }
    // The nearest T above the component's object, its own object left out.
    template <class T>
    static T* FindInParentsOnly(const platform::Component& aComponent, bool aIncludeInactive = false) {
        platform::SceneObject* parent = aComponent.Object().Parent();
        return parent ? parent->FindInParents<T>(aIncludeInactive) : nullptr;
    }
    static bool IsChildOfTag(const platform::Component& aComponent, std::string_view aTag) {
        return SceneObjectExtension::IsChildOfTag(aComponent.Object(), aTag);
    }
    static bool HasOrIsChildOfTag(const platform::Component& aComponent, std::string_view aTag) {
        return SceneObjectExtension::HasOrIsChildOfTag(aComponent.Object(), aTag);
    }
};

} // namespace Kivhold::Extensions
