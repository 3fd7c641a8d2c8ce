/*
 * Describes the core components, their records, the CoreId values and the catalogue asset to the
 * global type registry under fixed names. Types go in before the ones that build on them: records
 * before the components that hold them, BaseCore before the kinds derived from it. The whole
 * registration runs once per program, however often it is asked for.
 */
#include "level/cores/cores_types.h"

#include "level/active/active_types.h"
#include "level/cores/base_core.h"
#include "level/cores/core_kinds.h"
#include "level/cores/cores_generator.h"
#include "level/cores/miss_reaction.h"
#include "platform/render/material.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterCoresTypes() {
    // The initializer of a function-local static runs on the first call only, so later calls add
    // nothing twice.
    static const bool registered = [] {
        // Goes first because BaseCore and CoresGenerator name ActiveObject as their base.
        RegisterActiveTypes();
        auto& types = platform::TypeRegistry::Global();
        // A plain look as a value; whoever needs it in files first adds it.
        if (!types.Find<platform::Material>()) {
            types.AddRecordType<platform::Material>("Material")
                .Field("color", &platform::Material::color)
                .Field("emission", &platform::Material::emission);
        }
        // These strings are independent of the C++ names: renaming an enumerator in code leaves
        // the registered name as it was.
        types.AddEnum<CoreId>("CoreId", {{CoreId::Metal, "Metal"}, {CoreId::Bomb, "Bomb"}, {CoreId::Fire, "Fire"}});
        types.AddRecordType<CoreItem>("CoreItem")
            .Field("corePrefab", &CoreItem::corePrefab)
            .Field("coreMaterial", &CoreItem::coreMaterial)
            .Field("coreTrack", &CoreItem::coreTrack)
            .Field("coreShotTrack", &CoreItem::coreShotTrack);
        types.AddRecordType<CoreObjectItem>("CoreObjectItem")
            .Field("coreId", &CoreObjectItem::coreId)
            .Field("CoreObject", &CoreObjectItem::CoreObject);
        types.AddAssetType<CoresPreset>("CoresPreset").Field("CoreObjectItems", &CoresPreset::CoreObjectItems);

        // No fields are registered: the joints and body are found by Initialize, and the rest is
        // state of the running shot.
        types.AddComponentType<BaseCore, ActiveObject>("BaseCore")
            .Method("BreakJoint", &BaseCore::BreakJoint);
        types.AddComponentType<CoreBomb, BaseCore>("CoreBomb");
        types.AddComponentType<CoreFire, BaseCore>("CoreFire");
        types.AddComponentType<CoreMetall, BaseCore>("CoreMetall");
        // Only the authored members are listed; the played flag and the remembered colours stay
        // private to the component.
        types.AddComponentType<MissReaction>("MissReaction")
            .Field("MissEffect", &MissReaction::MissEffect)
            .Field("MissSound", &MissReaction::MissSound)
            .Field("FlashColor", &MissReaction::FlashColor);
        types.AddComponentType<CoreSlot>("CoreSlot").Field("Full", &CoreSlot::Full).Field("Empty", &CoreSlot::Empty);
        types.AddComponentType<CoresGenerator, ActiveObject>("CoresGenerator")
            .Field("CoresPreset", &CoresGenerator::CoresPreset)
            .Field("ListCores", &CoresGenerator::ListCores)
            .Field("CoreSlots", &CoresGenerator::CoreSlots)
            .Field("SingleCore", &CoresGenerator::SingleCore)
            .Method("ShowLeft", &CoresGenerator::ShowLeft);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
