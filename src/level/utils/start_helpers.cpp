/*
 * Disables an object's renderer or sets its active state on its first frame, as the public flags
 * say.
 */
#include "level/utils/start_helpers.h"

#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/renderer.h"
#include "platform/scene/scene_object.h"

namespace Corvane {

void HideMeshOnStart::OnFirstFrame() {
    if (Hide)
        if (auto* mesh = Object().Get<platform::MeshRenderer>()) mesh->SetEnabled(false);
    // Applied whatever Hide says, and also when the object has no mesh renderer.
    Object().SetActive(SetActive);
}

void HideRendererOnStart::OnFirstFrame() {
    if (Hide)
        if (auto* renderer = Object().Get<platform::Renderer>()) renderer->SetEnabled(false);
}

void DeactivateOnStart::OnFirstFrame() { Object().SetActive(!Deactivate); }

} // namespace Corvane
