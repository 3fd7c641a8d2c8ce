/*
 * Describes the render components to the type registry: their names, the fields that can be
 * reached by name, and a few methods. Enums and records used as field values are added first, then
 * the components that hold them. RegisterRenderComponentTypes is the one entry point, and the
 * SceneRenderer constructor calls it, so the types are known once a scene renderer exists. A new
 * authored field needs a line here as well as its declaration in the class, or the registry will
 * not know about it.
 */
#include <typeinfo>

#include "platform/math/rect.h"
#include "platform/render/components/camera_component.h"
#include "platform/render/components/directional_light.h"
#include "platform/render/components/line_renderer.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/render/components/renderer.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/render/components/sprite_renderer.h"
#include "platform/render/components/trail_renderer.h"
#include "platform/render/components/world_text.h"
#include "platform/scene/type_registry.h"

namespace platform {
namespace {

// Runs before RegisterComponents, so that the value types are already in the registry when
// component fields refer to them.
void RegisterValueTypes(TypeRegistry& types) {
    // Each enumerator is paired with its text by hand. Renaming one in C++ leaves the string as it
    // was, and adding one to the enum needs a new pair here.
    types.AddEnum<Projection>("Projection", {{Projection::Perspective, "Perspective"},
                                             {Projection::Orthographic, "Orthographic"}});
    types.AddEnum<ClearMode>("ClearMode", {{ClearMode::Color, "Color"},
                                           {ClearMode::DepthOnly, "DepthOnly"},
                                           {ClearMode::Nothing, "Nothing"}});
    // The shapes MeshRenderer::mesh can name; the renderer passes the chosen value to the device
    // to get the actual mesh.
    types.AddEnum<PrimitiveShape>("PrimitiveShape", {{PrimitiveShape::Cube, "Cube"},
                                                     {PrimitiveShape::Sphere, "Sphere"},
                                                     {PrimitiveShape::Capsule, "Capsule"},
                                                     {PrimitiveShape::Cylinder, "Cylinder"},
                                                     {PrimitiveShape::Plane, "Plane"},
                                                     {PrimitiveShape::Quad, "Quad"}});
    types.AddEnum<ParticleShape>("ParticleShape", {{ParticleShape::Sphere, "Sphere"}, {ParticleShape::Cone, "Cone"}});
    // Decides whether particles are stored relative to their object or in the world, which changes
    // how gravity is applied and whether they follow the object.
    types.AddEnum<SimulationSpace>("SimulationSpace",
                                   {{SimulationSpace::Local, "Local"}, {SimulationSpace::World, "World"}});
    // ParticleSystem::bursts is a vector of these, so the element needs a description of its own
    // with both of its members.
    types.AddRecordType<ParticleBurst>("ParticleBurst")
        .Field("time", &ParticleBurst::time)
        .Field("count", &ParticleBurst::count);
    // These are shared with the UI toolkit's text; whoever comes first adds them.
    if (!types.FindEnum(typeid(HorizontalAlign))) {
        types.AddEnum<HorizontalAlign>("HorizontalAlign", {{HorizontalAlign::Left, "Left"},
                                                           {HorizontalAlign::Center, "Center"},
                                                           {HorizontalAlign::Right, "Right"}});
    }
    if (!types.FindEnum(typeid(VerticalAlign))) {
        types.AddEnum<VerticalAlign>("VerticalAlign", {{VerticalAlign::Top, "Top"},
                                                       {VerticalAlign::Middle, "Middle"},
                                                       {VerticalAlign::Bottom, "Bottom"}});
    }
    // Rect is a plain math type other modules may want in files too; whoever comes first adds it.
    if (!types.Find<Rect>()) {
        types.AddRecordType<Rect>("Rect")
            .Field("x", &Rect::x)
            .Field("y", &Rect::y)
            .Field("width", &Rect::width)
            .Field("height", &Rect::height);
    }
}

// Each call names a class, and for renderers its base class too. The chained calls then bind a
// text name to a member pointer, so a member whose type changes is still picked up, while a
// renamed one fails to compile until its line is updated.
void RegisterComponents(TypeRegistry& types) {
    // Besides its fields, the camera offers ResetViewMatrix as a method that can be found by name.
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
        .Method("ResetViewMatrix", &CameraComponent::ResetViewMatrix);
    types.AddComponentType<DirectionalLight>("DirectionalLight")
        .Field("color", &DirectionalLight::color)
        .Field("intensity", &DirectionalLight::intensity)
        .Field("ambientSky", &DirectionalLight::ambientSky)
        .Field("ambientGround", &DirectionalLight::ambientGround);
    // The common base comes before the renderers that name it as their base below. It adds no
    // fields, as its only state is the visibility flag, which SceneRenderer maintains at run time.
    types.AddComponentType<Renderer>("Renderer");
    // The assigned material is not listed. color and emission are, and a renderer without an
    // assigned material builds one from them when it is first needed.
    types.AddComponentType<MeshRenderer, Renderer>("MeshRenderer")
        .Field("mesh", &MeshRenderer::mesh)
        .Field("color", &MeshRenderer::color)
        .Field("emission", &MeshRenderer::emission);
    // points, widths and colors are whole vectors. The texture handle is left out, so a line
    // described only through these fields has just its colours.
    types.AddComponentType<LineRenderer, Renderer>("LineRenderer")
        .Field("points", &LineRenderer::points)
        .Field("widths", &LineRenderer::widths)
        .Field("colors", &LineRenderer::colors)
        .Field("worldSpace", &LineRenderer::worldSpace);
    // Only the settings are listed; the recorded points are run-time state that starts empty
    // whenever the component is enabled.
    types.AddComponentType<TrailRenderer, Renderer>("TrailRenderer")
        .Field("time", &TrailRenderer::time)
        .Field("headWidth", &TrailRenderer::headWidth)
        .Field("tailWidth", &TrailRenderer::tailWidth)
        .Field("headColor", &TrailRenderer::headColor)
        .Field("tailColor", &TrailRenderer::tailColor)
        .Field("pointSpacing", &TrailRenderer::pointSpacing)
        .Field("emitting", &TrailRenderer::emitting)
        .Method("Clear", &TrailRenderer::Clear);
    // texture and uv are not registered, so a sprite set up only through these fields is a plain
    // tinted rectangle.
    types.AddComponentType<SpriteRenderer, Renderer>("SpriteRenderer")
        .Field("color", &SpriteRenderer::color)
        .Field("size", &SpriteRenderer::size)
        .Field("pivot", &SpriteRenderer::pivot);
    types.AddComponentType<WorldText, Renderer>("WorldText")
        .Field("text", &WorldText::text)
        .Field("color", &WorldText::color)
        .Field("size", &WorldText::size)
        .Field("boxSize", &WorldText::boxSize)
        .Field("pivot", &WorldText::pivot)
        .Field("horizontal", &WorldText::horizontal)
        .Field("vertical", &WorldText::vertical)
        .Field("wrap", &WorldText::wrap);
    // Play, Stop and Clear each have two overloads, so a bare member pointer would be ambiguous;
    // the casts pick one signature each. Both are registered under the same name and differ only
    // in the bool parameter, so a call without arguments reaches the child systems too, as it does
    // in C++.
    types.AddComponentType<ParticleSystem, Renderer>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnActivate", &ParticleSystem::playOnActivate)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("size", &ParticleSystem::size)
        .Field("color", &ParticleSystem::color)
        .Field("gravityScale", &ParticleSystem::gravityScale)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("bursts", &ParticleSystem::bursts)
        .Field("shape", &ParticleSystem::shape)
        .Field("radius", &ParticleSystem::radius)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("simulationSpace", &ParticleSystem::simulationSpace)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Method("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Play))
        .Method("Play", static_cast<void (ParticleSystem::*)(bool)>(&ParticleSystem::Play))
        .Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop))
        .Method("Stop", static_cast<void (ParticleSystem::*)(bool)>(&ParticleSystem::Stop))
        .Method("Clear", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Clear))
        .Method("Clear", static_cast<void (ParticleSystem::*)(bool)>(&ParticleSystem::Clear));
}

} // namespace

void RegisterRenderComponentTypes() {
    // A function-local static is initialised once, so later calls skip the lambda and nothing is
    // added twice. The language also makes concurrent first callers wait for the one that runs it.
    // The bool carries no information; it only gives the static something to hold.
    static const bool registered = [] {
        auto& types = TypeRegistry::Global();
        RegisterValueTypes(types);
        RegisterComponents(types);
        return true;
    }();
    (void)registered;
}

} // namespace platform
