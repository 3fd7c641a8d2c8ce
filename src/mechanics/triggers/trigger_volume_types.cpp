/*
 * Describes the trigger volumes, the fail object, the bubble redirects and the scene markers to
 * the global type registry. It runs the registration of the basic markers first, then adds each
 * type under its name with its authored fields. A new authored field has to be added here as well
 * as in its class to be reachable by name.
 */
#include "mechanics/triggers/bubble_redirects.h"
#include "mechanics/triggers/fail_object.h"
#include "mechanics/triggers/scene_markers.h"
#include "mechanics/triggers/trigger_volumes.h"
#include "mechanics/triggers/triggers_types.h"
#include "platform/physics/components/collider.h"
#include "platform/physics/components/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterTriggerVolumeTypes() {
    // Initialising the static runs the body once; later calls find it set and add nothing.
    static const bool registered = [] {
        RegisterTriggersTypes();
        auto& types = platform::TypeRegistry::Global();
        // _isActive is not listed: it starts false and is switched by Activate and Deactivate,
        // which are listed so that data can call them.
        types.AddComponentType<PhysicTrigger>("PhysicTrigger")
            .Field("Debug", &PhysicTrigger::Debug)
            .Method("Activate", &PhysicTrigger::Activate)
            .Method("Deactivate", &PhysicTrigger::Deactivate);
        types.AddComponentType<OnEventTrigger>("OnEventTrigger").Field("Tag", &OnEventTrigger::Tag);
        types.AddComponentType<DampTrigger>("DampTrigger").Field("Drag", &DampTrigger::Drag);
        types.AddComponentType<ConsrtainsTrigger>("ConsrtainsTrigger")
            .Field("Rigidbodies", &ConsrtainsTrigger::Rigidbodies)
            .Field("RigidbodyConstraints", &ConsrtainsTrigger::RigidbodyConstraints)
            .Field("TriggerEnter", &ConsrtainsTrigger::TriggerEnter)
            .Field("TriggerExit", &ConsrtainsTrigger::TriggerExit);
        types.AddComponentType<DestroyObjectOnTriggerEnter>("DestroyObjectOnTriggerEnter")
            .Field("HideOnly", &DestroyObjectOnTriggerEnter::HideOnly);
        types.AddComponentType<FailObject>("FailObject");
        // _isHided stays out as running state, while CountEnterHide is both the authored number
        // and the counter that is used up in play.
        types.AddComponentType<Recurser>("Recurser")
            .Field("BubbleImpuls", &Recurser::BubbleImpuls)
            .Field("HideOnEnter", &Recurser::HideOnEnter)
            .Field("CountEnterHide", &Recurser::CountEnterHide);
        types.AddComponentType<CoursChanger>("CoursChanger")
            .Field("BubbleImpuls", &CoursChanger::BubbleImpuls)
            .Field("Arrow", &CoursChanger::Arrow);
        // Markers have no fields: their presence on an object is all they say.
        types.AddComponentType<FailMarker>("FailMarker");
        types.AddComponentType<DownEdge>("DownEdge");
        types.AddComponentType<Mover>("Mover");
        types.AddComponentType<Axis>("Axis");
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
