#pragma once
// Helpers on scene objects.
#include "platform/scene/scene_object.h"

#include <string_view>

namespace Kivhold::Extensions {

class SceneObjectExtension {
public:
    // Activates and deactivates again, so a template-made object that was never active runs its
    // creation hooks now rather than when it is first shown.
    static void AwakeAndDeactivate(platform::SceneObject& aObject);
    // Whether any parent (not the object itself) has the tag.
    static bool IsChildOfTag(const platform::SceneObject& aObject, std::string_view aTag);
    // Whether the object itself or any parent has the tag.
    static bool HasOrIsChildOfTag(const platform::SceneObject& aObject, std::string_view aTag);
};

} // namespace Kivhold::Extensions
