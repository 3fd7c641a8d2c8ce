/*
 * Holds the table that turns a property name into a function setting one float on an object. The
 * built-in transform and active entries are made on first use of the table, so they are present
 * before another module can add or look up a name.
 */
#include "platform/anim/animated_property.h"

#include <map>
#include <stdexcept>

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

using Table = std::map<std::string, AnimatedPropertySetter, std::less<>>;

// Adds three entries, such as "position.x", "position.y" and "position.z". Each setter reads the
// whole vector, changes its one component and writes it back, so the other two keep their current
// values.
void AddVector(Table& table, const std::string& prefix, Vector3 (Transform::*get)() const,
               void (Transform::*set)(Vector3)) {
    const char* axes[] = {"x", "y", "z"};
    for (int axis = 0; axis < 3; ++axis) {
        table[prefix + "." + axes[axis]] = [get, set, axis](SceneObject& target, float value) {
            Transform& t = target.GetTransform();
            Vector3 v = (t.*get)();
            (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
            (t.*set)(v);
        };
    }
}

Table& Properties() {
    static Table table = [] {
        Table built;
        AddVector(built, "position", &Transform::LocalPosition, &Transform::SetLocalPosition);
        // Euler angles read back as they were set, so keying one axis never disturbs the others.
        AddVector(built, "rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
        AddVector(built, "scale", &Transform::LocalScale, &Transform::SetLocalScale);
        built["active"] = [](SceneObject& target, float value) {
            const bool active = value > 0.5f;
            // Skips SetActive when nothing changes, since a track may apply the same value
            // repeatedly. Exactly 0.5 counts as off.
            if (target.ActiveSelf() != active) target.SetActive(active);
        };
        return built;
    }();
    return table;
}

} // namespace

void RegisterAnimatedProperty(std::string name, AnimatedPropertySetter setter) {
    // emplace keeps the existing entry on a clash. The message uses at->first because name has
    // been moved from.
    auto [at, added] = Properties().emplace(std::move(name), std::move(setter));
    if (!added) throw std::logic_error("animated property " + at->first + " registered twice");
}

const AnimatedPropertySetter* FindAnimatedProperty(std::string_view name) {
    auto found = Properties().find(name);
    // The pointer stays valid as more names are added, since map insertion doesn't move existing
    // entries.
    return found == Properties().end() ? nullptr : &found->second;
}

} // namespace platform
