#pragma once
// Messages by name: calls the method registered under `name` for the argument's kind on every
// component of the object, in attach order. Components without such a method are skipped
// silently; an exception from a receiver is logged and the next receiver still runs. It is a
// direct call from game code, so it reaches inactive objects, disabled components and an
// object destroyed this frame but not yet removed.
#include <string_view>

#include "platform/scene/method_argument.h"

namespace platform {

class SceneObject;

// Returns whether any component received it.
bool SendMessage(SceneObject& object, std::string_view name, const MethodArgument& argument = {});

} // namespace platform
