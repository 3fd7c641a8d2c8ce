#pragma once
// Draws a world's scenes: every active and enabled camera component, by depth, into the
// device's current target (or the camera's own target), then works out which renderers came
// into or went out of view and tells the components of their objects. On a device that draws
// no pixels only the second half runs.
//
// The app calls RenderFrame from the world's Render stage.
#include <vector>

#include "platform/render/device.h"
#include "platform/render/draw_list.h"

namespace platform {

class CameraComponent;
class Renderer;
class World;

// Registers the render components with the type registry; safe to call more than once.
void RegisterRenderComponentTypes();

class SceneRenderer {
public:
    SceneRenderer(World& world, RenderDevice& device);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // The first renderer made for this world that still exists: the one drawing its frames,
    // for game code that renders a camera on its own (screenshots). Null when none.
    static SceneRenderer* Of(const World& world);
    RenderDevice& Device() { return device_; }

    void RenderFrame();
    // One camera now, whatever its enabled flag, e.g. into a texture; visibility is untouched.
    void RenderCamera(const CameraComponent& camera);

private:
    Lighting CurrentLighting() const;
    void CollectDraws(const std::vector<Renderer*>& renderers);
    void UpdateVisibility(const std::vector<Renderer*>& renderers, const std::vector<Camera>& cameras);

    World& world_;
    RenderDevice& device_;
    DrawList draws_;
};

} // namespace platform
