/*
 * Gathers the active renderers and cameras of a world once per frame, has the device draw them,
 * and then tests each renderer's bounds against the camera views to report visibility changes. The
 * draw list is a member refilled for each rendering, so its contents last only until the next
 * collection. Live instances are kept in a shared list, which lets Of find the one belonging to a
 * world.
 */
#include "platform/render/components/scene_renderer.h"

#include <algorithm>

#include "platform/flow/guarded_call.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/directional_light.h"
#include "platform/render/components/renderer.h"
#include "platform/render/components/visibility_listener.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {
// Live renderers in the order they were made; the main thread only.
std::vector<SceneRenderer*>& LiveRenderers() {
    static std::vector<SceneRenderer*> live;
    return live;
}
} // namespace

SceneRenderer::SceneRenderer(World& world, RenderDevice& device) : world_(world), device_(device) {
    RegisterRenderComponentTypes();
    LiveRenderers().push_back(this);
}

// Leaving the list here keeps Of from returning a destroyed renderer.
SceneRenderer::~SceneRenderer() { std::erase(LiveRenderers(), this); }

SceneRenderer* SceneRenderer::Of(const World& world) {
    // Creation order decides: with two renderers for one world, the older is returned until it is
    // destroyed.
    for (SceneRenderer* renderer : LiveRenderers())
        if (&renderer->world_ == &world) return renderer;
    return nullptr;
}

Lighting SceneRenderer::CurrentLighting() const {
    for (DirectionalLight* light : world_.FindAll<DirectionalLight>())
        if (light->IsActiveAndEnabled()) return light->ToLighting();
    return Lighting{};
}

void SceneRenderer::CollectDraws(const std::vector<Renderer*>& renderers) {
    draws_.Clear();
    for (Renderer* renderer : renderers)
        GuardedCall(renderer, [&] { renderer->Collect(device_, draws_); });
}

void SceneRenderer::RenderFrame() {
    std::vector<Camera> cameras;
    for (CameraComponent* camera : world_.FindAll<CameraComponent>())
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera->Snapshot());

    std::vector<Renderer*> renderers;
    for (Renderer* renderer : world_.FindAll<Renderer>())
        if (renderer->IsActiveAndEnabled()) renderers.push_back(renderer);

    // A device that draws nothing (headless) gets no draw lists; visibility still follows
    // the cameras, as game code listens to it.
    if (device_.DrawsPixels()) {
        CollectDraws(renderers);
        std::vector<const Camera*> order;
        // The pointers refer to elements of cameras, which must not grow or shrink until the
        // device call returns.
        for (const Camera& camera : cameras) order.push_back(&camera);
        device_.RenderCameras(order, draws_, CurrentLighting());
    }

    UpdateVisibility(renderers, cameras);
}

void SceneRenderer::RenderCamera(const CameraComponent& camera) {
    std::vector<Renderer*> renderers;
    for (Renderer* renderer : world_.FindAll<Renderer>())
        if (renderer->IsActiveAndEnabled()) renderers.push_back(renderer);
    CollectDraws(renderers);
    Camera snapshot = camera.Snapshot();
    // Only the local snapshot is switched on; the component keeps its own flag.
    snapshot.enabled = true;
    device_.RenderCamera(snapshot, draws_, CurrentLighting());
}

void SceneRenderer::UpdateVisibility(const std::vector<Renderer*>& renderers, const std::vector<Camera>& cameras) {
    // Views are built in the order of cameras, so index i below means the same camera in both
    // lists.
    std::vector<CameraView> views;
    views.reserve(cameras.size());
    for (const Camera& camera : cameras) {
        // A camera drawing into a texture of its own sees with that texture's shape.
        const RenderTargetHandle current = device_.CurrentTarget();
        if (camera.target) device_.SetRenderTarget(camera.target);
        views.emplace_back(camera, device_.TargetWidth(), device_.TargetHeight());
        // Putting the target back makes the next camera without a texture measure the frame's own
        // target, and leaves the device as it was found.
        if (camera.target) device_.SetRenderTarget(current);
    }

    for (Renderer* renderer : renderers) {
        // A listener may have switched this renderer off during an earlier callback.
        if (!renderer->IsActiveAndEnabled()) continue;
        // A renderer without bounds counts as out of view. Otherwise the search ends at the first
        // camera that both draws its layer and touches its box.
        bool visible = false;
        if (auto bounds = renderer->WorldBounds(device_)) {
            for (std::size_t i = 0; i < views.size() && !visible; ++i)
                visible = cameras[i].DrawsLayer(renderer->Layer()) && views[i].GetFrustum().Intersects(*bounds);
        }
        if (visible == renderer->visible_) continue;
        // The new state is stored before the callbacks, so a listener that asks IsVisible gets the
        // value it is being told about.
        renderer->visible_ = visible;
        for (VisibilityListener* listener : renderer->Object().GetAll<VisibilityListener>()) {
            // VisibilityListener is not derived from Component, so the cast goes across to the
            // object's other base.
            GuardedCall(dynamic_cast<Component*>(listener), [&] {
                if (visible)
                    listener->OnBecameVisible();
                else
                    listener->OnBecameInvisible();
            });
        }
    }
}

} // namespace platform
