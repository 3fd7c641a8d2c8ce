/*
 * Renders one camera into a temporary target and reads the pixels back. The checks that return a
 * reason all come before the target is created, so those exits leave camera and device as they
 * were.
 */
#include "platform/render/components/camera_capture.h"

#include "platform/render/components/camera_component.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/world.h"

namespace platform {

std::optional<Image> CaptureCamera(CameraComponent& camera, int width, int height, std::string& whyNot) {
    if (width <= 0 || height <= 0) {
        whyNot = "the size " + std::to_string(width) + " x " + std::to_string(height) + " is not positive";
        return std::nullopt;
    }
    const World* world = camera.GetWorld();
    SceneRenderer* renderer = world ? SceneRenderer::Of(*world) : nullptr;
    if (!renderer) {
        whyNot = "nothing renders the camera's world";
        return std::nullopt;
    }
    RenderDevice& device = renderer->Device();
    if (!device.DrawsPixels()) {
        whyNot = "the " + device.Name() + " renderer draws no pixels (headless run)";
        return std::nullopt;
    }

    const RenderTargetHandle shot = device.CreateRenderTarget(width, height);
    const RenderTargetHandle previous = device.CurrentTarget();
    // The camera draws into its own target while set; the shot borrows that slot.
    const RenderTargetHandle ownTarget = camera.Target();
    camera.SetTarget(shot);
    renderer->RenderCamera(camera);
    camera.SetTarget(ownTarget);

    // ReadPixels takes no target, so the shot has to be the current one here.
    device.SetRenderTarget(shot);
    Image image = device.ReadPixels();
    // The previous target is set again before the shot is destroyed, so the device is not left on
    // a destroyed target.
    device.SetRenderTarget(previous);
    device.DestroyRenderTarget(shot);

    // Overwrites whatever alpha the drawing left behind.
    for (Pixel& p : image.pixels) p.a = 255;
    return image;
}

} // namespace platform
