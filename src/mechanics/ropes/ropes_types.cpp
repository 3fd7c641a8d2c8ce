/*
 * Describes the rope components to the global type registry, so that each can be looked up by name
 * and its authored fields and callable methods reached through strings. The single entry point
 * first runs the registration of the active, core and character types, then adds its own. Runtime
 * state, such as a rope's list of links, is left out and is filled in by the components
 * themselves.
 */
#include "mechanics/ropes/ropes_types.h"

#include "level/active/active_types.h"
#include "level/cores/cores_types.h"
#include "level/characters/characters_types.h"
#include "mechanics/ropes/cable.h"
#include "mechanics/ropes/pendulum.h"
#include "mechanics/ropes/pendulum_ragroll.h"
#include "mechanics/ropes/port.h"
#include "mechanics/hazards/gold_key.h"
#include "mechanics/triggers/trigger_volumes.h"
#include "mechanics/ropes/rendulum_axis.h"
#include "mechanics/ropes/rope.h"
#include "mechanics/ropes/rope_markers.h"
#include "mechanics/ropes/segment.h"
#include "mechanics/ropes/rope_core.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterRopesTypes() {
    // The static's initialiser runs on the first call only, so other registration functions may
    // call this one freely without adding a type twice.
    static const bool registered = [] {
        // These run ahead of the types below, three of which name ActiveObject as their base.
        RegisterActiveTypes();
        RegisterCoresTypes();
        RegisterCharacterTypes();
        auto& types = platform::TypeRegistry::Global();
        // The segment template field of the cable is not read by it, so it has none.
        types.AddComponentType<Cable>("Cable").Field("Lenght", &Cable::Lenght);
        // CatapultMode is not listed: it is state of the running core, not an authored value.
        // Break is listed so that level data can bind to it.
        types.AddComponentType<RopeCore, ActiveObject>("RopeCore")
            .Field("CoreItem", &RopeCore::CoreItem)
            .Field("Rope", &RopeCore::Rope)
            .Field("CoreImpuls", &RopeCore::CoreImpuls)
            .Field("koeffVelosity", &RopeCore::koeffVelosity)
            .Field("Axis", &RopeCore::Axis)
            .Method("Break", &RopeCore::Break);
        // Only the four authored transforms are listed; Segment::Initialize finds the hinge and
        // the rigid body on each copy.
        types.AddComponentType<Segment, ActiveObject>("Segment")
            .Field("Face", &Segment::Face)
            .Field("Ass", &Segment::Ass)
            .Field("PreAss", &Segment::PreAss)
            .Field("Body", &Segment::Body);
        types.AddComponentType<Rope>("Rope").Field("PrefabSegment", &Rope::PrefabSegment).Field("Lenght", &Rope::Lenght);
        types.AddComponentType<Pendulum>("Pendulum")
            .Field("Rope", &Pendulum::Rope)
            .Field("Core", &Pendulum::Core)
            .Field("Axis", &Pendulum::Axis)
            .Field("Surface", &Pendulum::Surface)
            .Field("DeltaCorePosition", &Pendulum::DeltaCorePosition)
            .Field("CoreMass", &Pendulum::CoreMass)
            .Field("StartSegmentMass", &Pendulum::StartSegmentMass)
            .Field("AddSegmentMass", &Pendulum::AddSegmentMass);
        types.AddComponentType<PendulumRagroll, ActiveObject>("PendulumRagroll")
            .Field("Ragdoll", &PendulumRagroll::Ragdoll)
            .Field("Axis", &PendulumRagroll::Axis)
            .Field("Cabel", &PendulumRagroll::Cabel)
            .Method("OnPartFailCollision", &PendulumRagroll::OnPartFailCollision);
        types.AddComponentType<RendulumAxis>("RendulumAxis").Field("PendulumRagroll", &RendulumAxis::PendulumRagroll);
        // Activate and Deactivate are listed as methods because an authored callback reaches them
        // by name; renaming a string here would break the data that uses it.
        types.AddComponentType<Port>("Port")
            .Field("PhysicTrigger", &Port::PhysicTrigger)
            .Field("OpenImpuls", &Port::OpenImpuls)
            .Field("GoldKey", &Port::GoldKey)
            .Field("myMeshRenderer", &Port::myMeshRenderer)
            .Field("KeyTarget", &Port::KeyTarget)
            .Field("Lock", &Port::Lock)
            .Field("OpenOnStart", &Port::OpenOnStart)
            .Field("MatOpen", &Port::MatOpen)
            .Field("MatClose", &Port::MatClose)
            .Method("Activate", &Port::Activate)
            .Method("Deactivate", &Port::Deactivate);
        types.AddComponentType<Stick>("Stick");
        types.AddComponentType<PendulumRagdoll>("PendulumRagdoll");
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
