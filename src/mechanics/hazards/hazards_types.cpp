/*
 * Enters the hazard components in the global type registry, each with its name, its base where one
 * is given, and the fields and methods offered by name. The whole table is the initializer of a
 * function-local static, so the first call does the work and later calls find it done. The strings
 * are separate from the C++ identifiers: renaming a member leaves its registered name as it was.
 */
#include "mechanics/hazards/hazards_types.h"

#include "mechanics/bubbles/bubbles_types.h"
#include "mechanics/hazards/barrier_by_rotate.h"
#include "mechanics/hazards/bomb.h"
#include "mechanics/hazards/dynamic_object.h"
#include "mechanics/hazards/dynamic_object_controller.h"
#include "mechanics/hazards/glass_impuls_exception.h"
#include "mechanics/hazards/glass_objects.h"
#include "mechanics/hazards/gold_key.h"
#include "mechanics/hazards/key_taken_calls.h"
#include "mechanics/hazards/spikes.h"
#include "mechanics/triggers/trigger_volumes.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/physics/components/collider.h"
#include "platform/render/components/particle_system.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_registry.h"
#include "platform/shatter/mesh_shatter.h"

namespace Corvane {

void RegisterHazardsTypes() {
    // The language runs this initializer once, even when threads call together. Nothing called
    // inside may come back to RegisterHazardsTypes, since re-entering the initialization of a
    // static is undefined behaviour.
    static const bool registered = [] {
        // These four groups go in ahead of the hazards' own types, so a single call brings them
        // along.
        RegisterStaticObjectTypes();
        RegisterBubblesTypes();
        platform::RegisterShatterTypes();
        RegisterTriggerVolumeTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<Spikes>("Spikes");
        types.AddComponentType<GlassImpulsException>("GlassImpulsException")
            .Field("AddImpulsFoeff", &GlassImpulsException::AddImpulsFoeff)
            .Field("AddVelocityFoeff", &GlassImpulsException::AddVelocityFoeff);
        // Its constructor is protected, so ordinary code cannot create a plain DynamicObject; the
        // entry is the base that the next three types name.
        types.AddComponentType<DynamicObject, ActiveObject>("DynamicObject");
        types.AddComponentType<MetallObject, DynamicObject>("MetallObject");
        types.AddComponentType<WoodObject, DynamicObject>("WoodObject");
        // _allowCollision starts false and GlassObjects never sets it true itself, so glass reacts
        // only once the data or other code turns it on. _timeSinceInstantiated is a running count
        // and stays out of the table.
        types.AddComponentType<GlassObjects, DynamicObject>("GlassObjects")
            .Field("breakImpuls", &GlassObjects::breakImpuls)
            .Field("breakVelocity", &GlassObjects::breakVelocity)
            .Field("cooldownTime", &GlassObjects::cooldownTime)
            .Field("IsDebug", &GlassObjects::IsDebug)
            .Field("LockSound", &GlassObjects::LockSound)
            .Field("BreakDelay", &GlassObjects::BreakDelay)
            .Field("PowerFragments", &GlassObjects::PowerFragments)
            .Field("FragmentImpulsMask", &GlassObjects::FragmentImpulsMask)
            .Field("_allowCollision", &GlassObjects::_allowCollision);
        types.AddComponentType<DynamicObjectController, ActiveObject>("DynamicObjectController")
            .Field("SleepDelay", &DynamicObjectController::SleepDelay)
            .Field("CooldownGlassBreaked", &DynamicObjectController::CooldownGlassBreaked)
            .Method("GlassBreaked", &DynamicObjectController::GlassBreaked);
        // It has no fields because OnSweell asks only whether the marker is present.
        types.AddComponentType<BombDetectMarker>("BombDetectMarker");
        // StartBoom calls OnSweell directly only when there is no animator; otherwise the end of
        // the swell has to reach it from outside, so the spelling of its registered name matters.
        types.AddComponentType<Bomb>("Bomb")
            .Field("DelayStartCollision", &Bomb::DelayStartCollision)
            .Field("KoeffScale", &Bomb::KoeffScale)
            .Field("Duration", &Bomb::Duration)
            .Field("ForceBlast", &Bomb::ForceBlast)
            .Field("ForceTorque", &Bomb::ForceTorque)
            .Field("Ease", &Bomb::Ease)
            .Field("Trigger", &Bomb::Trigger)
            .Field("Model", &Bomb::Model)
            .Field("Blast", &Bomb::Blast)
            .Field("LayerMask", &Bomb::LayerMask)
            .Field("ExcludeColliders", &Bomb::ExcludeColliders)
            .Method("Activate", &Bomb::Activate)
            .Method("StartBoom", &Bomb::StartBoom)
            .Method("OnSweell", &Bomb::OnSweell);
        // EventGetKey is not offered here; listeners subscribe in code, as KeyTakenCalls does.
        types.AddComponentType<GoldKey>("GoldKey")
            .Field("Trigger", &GoldKey::Trigger)
            .Field("TakeEffect", &GoldKey::TakeEffect)
            .Field("audioSourceTake", &GoldKey::audioSourceTake)
            .Field("Ease", &GoldKey::Ease)
            .Method("Activate", &GoldKey::Activate)
            .Method("Deactivate", &GoldKey::Deactivate)
            .Method("FlyTo", &GoldKey::FlyTo);
        types.AddComponentType<KeyTakenCalls>("KeyTakenCalls")
            .Field("GoldKey", &KeyTakenCalls::GoldKey)
            .Field("OnGetKey", &KeyTakenCalls::OnGetKey);
        // The active flag and the two angles are left out, being run-time state that the component
        // sets for itself.
        types.AddComponentType<BarrierByRotate>("BarrierByRotate")
            .Field("RotatedObject", &BarrierByRotate::RotatedObject)
            .Field("koeffSpeed", &BarrierByRotate::koeffSpeed)
            .Field("LimitXPos", &BarrierByRotate::LimitXPos);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
