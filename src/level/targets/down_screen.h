#pragma once
// The lower screen edge marker of the level (LevelCamera.DownScreenPosition), or null with an
// error naming the asker when the level has none.
#include "platform/scene/transform.h"

namespace platform {
class Component;
}

namespace Corvane {

platform::Transform* DownScreenMarker(const platform::Component& asker);

} // namespace Corvane
