/*
 * Hooks and tag lookups on scene objects, done through the objects' own calls without keeping any
 * state. The combined tag check tests the object first and walks up the parents only when that
 * fails.
 */
#include "framework/extensions/scene_object_extension.h"

namespace Kivhold::Extensions {

void SceneObjectExtension::AwakeAndDeactivate(platform::SceneObject& aObject) {
    aObject.SetActive(true);
    aObject.SetActive(false);
}

// The walk ends at the root, whose parent is null.
bool SceneObjectExtension::IsChildOfTag(const platform::SceneObject& aObject, std::string_view aTag) {
    for (const platform::SceneObject* parent = aObject.Parent(); parent; parent = parent->Parent())
        if (parent->CompareTag(aTag)) return true;
    return false;
}

bool SceneObjectExtension::HasOrIsChildOfTag(const platform::SceneObject& aObject, std::string_view aTag) {
    return aObject.CompareTag(aTag) || IsChildOfTag(aObject, aTag);
}

} // namespace Kivhold::Extensions
