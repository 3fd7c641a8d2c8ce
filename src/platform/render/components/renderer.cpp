#include "platform/render/components/renderer.h"

#include "platform/scene/scene_object.h"

namespace platform {

int Renderer::Layer() const { return Object().Layer(); }

void Renderer::OnDisabled() {
    // A listener hears about changes of view, not about the object being switched off.
    visible_ = false;
}

} // namespace platform
