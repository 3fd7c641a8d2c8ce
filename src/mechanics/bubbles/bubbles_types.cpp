/*
 * Makes the tubes, bubbles, movers and tube controllers known to the global type registry, with
 * the fields and methods that can be reached by name. The groups they build on are registered
 * first, then the plain value types, then the components. All of it runs once, on the first call.
 */
#include "mechanics/bubbles/bubbles_types.h"

#include "level/active/active_types.h"
#include "mechanics/bubbles/bubble_enemy_action.h"
#include "mechanics/bubbles/bubble_item.h"
#include "mechanics/bubbles/move_up_performer.h"
#include "mechanics/bubbles/tube.h"
#include "mechanics/bubbles/tube_controller.h"
#include "mechanics/hazards/hazards_types.h"
#include "mechanics/triggers/triggers_types.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/material.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterBubblesTypes() {
    // The static is initialised on the first call only, so several register functions can call
    // this one without adding a type twice.
    static const bool registered = [] {
        // Tube and both tube controllers below name ActiveObject as their base, so the active
        // types go in ahead of them.
        RegisterActiveTypes();
        RegisterTriggersTypes();
        RegisterStaticObjectTypes();
        auto& types = platform::TypeRegistry::Global();
        // A plain look as a value; whoever needs it in files first adds it.
        if (!types.Find<platform::Material>()) {
            types.AddRecordType<platform::Material>("Material")
                .Field("color", &platform::Material::color)
                .Field("emission", &platform::Material::emission);
        }
        // The enum goes in before BubbleItem, whose Type field uses it. A new enumerator needs its
        // name added to this list as well.
        types.AddEnum<BubbleType>("BubbleType", {{BubbleType::Friend, "Friend"}, {BubbleType::Enemy, "Enemy"}});
        types.AddComponentType<MoveUpPerformer>("MoveUpPerformer").Field("impuls", &MoveUpPerformer::impuls);
        // Only Type is listed: the constraints, drag and mover of a bubble are filled in at run
        // time by InitializeMoving.
        types.AddComponentType<BubbleItem>("BubbleItem").Field("Type", &BubbleItem::Type);
        types.AddComponentType<BubbleEnemyAction>("BubbleEnemyAction")
            .Field("FrameLimitCollision", &BubbleEnemyAction::FrameLimitCollision);
        // &Tube::BubbleType is the tube's member, not the enum of the same name. A field added to
        // Tube needs its own line here to be reachable by name.
        types.AddComponentType<Tube, ActiveObject>("Tube")
            .Field("BubbleType", &Tube::BubbleType)
            .Field("ItemsList", &Tube::ItemsList)
            .Field("AllowBigBubble", &Tube::AllowBigBubble)
            .Field("MaterialList", &Tube::MaterialList)
            .Field("SurfaceList", &Tube::SurfaceList)
            .Field("CountItems", &Tube::CountItems)
            .Field("DelayNew", &Tube::DelayNew)
            .Field("RangeScale", &Tube::RangeScale)
            .Field("BubblesImpuls", &Tube::BubblesImpuls)
            .Field("InitializeOnStart", &Tube::InitializeOnStart)
            .Field("ActivateOnStart", &Tube::ActivateOnStart)
            .Field("DeactivateWithBubbles", &Tube::DeactivateWithBubbles)
            .Field("BubbleParent", &Tube::BubbleParent)
            .Field("Check", &Tube::Check)
            .Field("ConstantBubbles", &Tube::ConstantBubbles)
            .Method("Activate", &Tube::Activate)
            .Method("Deactivate", &Tube::Deactivate)
            .Method("HideAllBubbles", &Tube::HideAllBubbles);
        // Neither controller has fields listed, only methods to call by name; the enemy one can
        // also hide its bubbles.
        types.AddComponentType<TubeController, ActiveObject>("TubeController")
            .Method("Activate", &TubeController::Activate)
            .Method("Deactivate", &TubeController::Deactivate);
        types.AddComponentType<EnemyTubeController, ActiveObject>("EnemyTubeController")
            .Method("Activate", &EnemyTubeController::Activate)
            .Method("Deactivate", &EnemyTubeController::Deactivate)
            .Method("HideBubbles", &EnemyTubeController::HideBubbles);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
