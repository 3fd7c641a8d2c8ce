/*
 * Turns a world point into UI units by projecting it through the main camera and scaling the
 * result to a canvas with the UI root's active height and the screen's aspect ratio.
 */
#include "screens/flying_labels/ui_conversion.h"

#include <cmath>

#include "platform/render/components/camera_component.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/storage/screen.h"
#include "platform/ui/ui_root.h"

namespace Corvane {

platform::CameraComponent* VisibleMainCamera(const platform::World& aWorld) {
    return platform::CameraComponent::Main(aWorld);
}

platform::Vector3 WorldToUi(platform::Vector3 aWorldPosition) {
    platform::World* world = platform::World::CurrentOrNull();
    platform::CameraComponent* camera = world ? VisibleMainCamera(*world) : nullptr;
    const float pixelWidth = static_cast<float>(platform::Screen::Width());
    const float pixelHeight = static_cast<float>(platform::Screen::Height());
    // No camera or no screen height gives the origin. The test also guards the divisions below
    // and, since a camera is found only through a world, the use of world.
    if (!camera || pixelHeight <= 0.0f) return {};
    platform::UiRoot* root = world->FindFirst<platform::UiRoot>();
    const float activeHeight = static_cast<float>(root ? root->ActiveHeight() : platform::UiRoot::kDefaultActiveHeight);
    const platform::Vector3 v = camera->WorldToViewportPoint(aWorldPosition);
    // On a 1920x1080 screen with an active height of 540 the canvas is 960x540, so viewport (0.75,
    // 0.5) becomes (240, 0).
    const float w = std::ceil(activeHeight / pixelHeight * pixelWidth);
    const float h = std::ceil(activeHeight / pixelHeight * pixelHeight);
    return {v.x * w - w / 2.0f, v.y * h - h / 2.0f, 0.0f};
}

} // namespace Corvane
