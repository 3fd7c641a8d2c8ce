#include "platform/math/rect.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/directional_light.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/renderer.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/type_registry.h"

namespace platform {
namespace {

void RegisterValueTypes(TypeRegistry& types) {
    types.AddEnum<Projection>("Projection", {{Projection::Perspective, "Perspective"},
                                             {Projection::Orthographic, "Orthographic"}});
    types.AddEnum<ClearMode>("ClearMode", {{ClearMode::Color, "Color"},
                                           {ClearMode::DepthOnly, "DepthOnly"},
                                           {ClearMode::Nothing, "Nothing"}});
    types.AddEnum<PrimitiveShape>("PrimitiveShape", {{PrimitiveShape::Cube, "Cube"},
                                                     {PrimitiveShape::Sphere, "Sphere"},
                                                     {PrimitiveShape::Capsule, "Capsule"},
                                                     {PrimitiveShape::Cylinder, "Cylinder"},
                                                     {PrimitiveShape::Plane, "Plane"},
                                                     {PrimitiveShape::Quad, "Quad"}});
    // Rect is a plain math type other modules may want in files too; whoever comes first adds it.
    if (!types.Find<Rect>()) {
        types.AddRecordType<Rect>("Rect")
            .Field("x", &Rect::x)
            .Field("y", &Rect::y)
            .Field("width", &Rect::width)
            .Field("height", &Rect::height);
    }
}

void RegisterComponents(TypeRegistry& types) {
    types.AddComponentType<CameraComponent>("CameraComponent")
        .Field("projection", &CameraComponent::projection)
        .Field("fieldOfView", &CameraComponent::fieldOfView)
        .Field("orthographicSize", &CameraComponent::orthographicSize)
        .Field("nearClip", &CameraComponent::nearClip)
        .Field("farClip", &CameraComponent::farClip)
        .Field("clearMode", &CameraComponent::clearMode)
        .Field("clearColor", &CameraComponent::clearColor)
        .Field("depth", &CameraComponent::depth)
        .Field("cullingMask", &CameraComponent::cullingMask)
        .Field("viewport", &CameraComponent::viewport)
        .Method("ResetWorldToCameraMatrix", &CameraComponent::ResetWorldToCameraMatrix);
    types.AddComponentType<DirectionalLight>("DirectionalLight")
        .Field("color", &DirectionalLight::color)
        .Field("intensity", &DirectionalLight::intensity)
        .Field("ambientSky", &DirectionalLight::ambientSky)
        .Field("ambientGround", &DirectionalLight::ambientGround);
    types.AddComponentType<Renderer>("Renderer");
    types.AddComponentType<MeshRenderer, Renderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("color", &MeshRenderer::color)
        .Field("emission", &MeshRenderer::emission);
}

} // namespace

void RegisterRenderComponentTypes() {
    static const bool registered = [] {
        auto& types = TypeRegistry::Global();
        RegisterValueTypes(types);
        RegisterComponents(types);
        return true;
    }();
    (void)registered;
}

} // namespace platform
