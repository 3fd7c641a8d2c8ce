/*
 * Describes Cup to the type registry: its authored fields and three of its methods, under the
 * names given as strings.
 */
#include "mechanics/cups/cups_types.h"

#include "mechanics/bubbles/bubbles_types.h"
#include "mechanics/cups/cup.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/physics/components/collider.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "mechanics/bubbles/tube.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterCupsTypes() {
    // The static's initialiser runs once, at the first call, so repeated calls register nothing
    // twice; concurrent first callers wait for it to finish.
    static const bool registered = [] {
        // Calling this inside the initialiser puts the bubble types in place before Cup, so a
        // caller that asks for cups need not register bubbles itself.
        RegisterBubblesTypes();
        platform::TypeRegistry::Global()
            .AddComponentType<Cup, ActiveObject>("Cup")
            .Field("TestDelay", &Cup::TestDelay)
            .Field("Trigger", &Cup::Trigger)
            .Field("MeshMaterial", &Cup::MeshMaterial)
            .Field("Surface", &Cup::Surface)
            .Field("DieMaterial", &Cup::DieMaterial)
            .Field("CountFull", &Cup::CountFull)
            .Field("Blast", &Cup::Blast)
            .Field("ActivateOnStart", &Cup::ActivateOnStart)
            .Field("IsDebug", &Cup::IsDebug)
            .Field("TextMultiple", &Cup::TextMultiple)
            .Field("MoreBubbles", &Cup::MoreBubbles)
            .Field("GlassSound", &Cup::GlassSound)
            .Field("VibrationSound", &Cup::VibrationSound)
            .Method("TestCount", &Cup::TestCount)
            .Method("Activate", &Cup::Activate)
            .Method("Deactivate", &Cup::Deactivate);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
