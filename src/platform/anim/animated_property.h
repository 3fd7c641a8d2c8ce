#pragma once
// The properties a clip's track can key, by name. Each sets one float on the track's target
// object. Built in:
//   position.x / .y / .z   local position
//   rotation.x / .y / .z   local Euler angles, degrees (the others kept as they read)
//   scale.x / .y / .z      local scale
//   active                 the object's own active flag: on above 0.5
// Other modules add theirs (the UI toolkit "alpha" and "color.r" ..., renderers their colour),
// before any clip naming them is read, so a clip with an unknown property is refused at load.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;

using AnimatedPropertySetter = std::function<void(SceneObject& target, float value)>;

// A name already taken is a std::logic_error.
void RegisterAnimatedProperty(std::string name, AnimatedPropertySetter setter);
// Null for a name nobody registered.
const AnimatedPropertySetter* FindAnimatedProperty(std::string_view name);

} // namespace platform
