/*
 * Describes the target and coin components to the global type registry, so that they can be
 * created, filled in and called by name. Each entry ties a type name to member pointers for its
 * authored fields and callable methods. The strings are the lookup keys, so renaming a C++ member
 * leaves the registered name as it was.
 */
#include "level/targets/targets_types.h"

#include "level/targets/hit_reaction.h"
#include "level/targets/knockable_target.h"
#include "level/targets/level_coin.h"
#include "level/targets/target_coin.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterTargetTypes() {
    // The lambda runs while the static is initialised, which happens once; later calls find it set
    // and register nothing again.
    static const bool registered = [] {
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<KnockableTarget>("KnockableTarget")
            .Field("CriticYDist", &KnockableTarget::CriticYDist)
            .Field("FallForce", &KnockableTarget::FallForce)
            .Method("TestDown", &KnockableTarget::TestDown);
        // The second template argument names KnockableTarget as the base, and no fields are listed
        // again for the derived type.
        types.AddComponentType<Traget, KnockableTarget>("Traget");
        types.AddComponentType<TargetUp, KnockableTarget>("TargetUp");
        types.AddComponentType<HitReaction>("HitReaction")
            .Field("HitEffect", &HitReaction::HitEffect)
            .Field("HitSound", &HitReaction::HitSound)
            .Field("PopScale", &HitReaction::PopScale)
            .Field("TakenTint", &HitReaction::TakenTint)
            .Field("TakenAmount", &HitReaction::TakenAmount);
        // TargetCoin starts its repeating fall test with the string "TestDown", so the method name
        // registered here has to match it.
        types.AddComponentType<TargetCoin>("TargetCoin")
            .Field("TakeEffect", &TargetCoin::TakeEffect)
            .Field("NameTakeSound", &TargetCoin::NameTakeSound)
            .Method("SetTouch", &TargetCoin::SetTouch)
            .Method("TestDown", &TargetCoin::TestDown);
        types.AddComponentType<LevelCoin>("LevelCoin")
            .Field("Impuls", &LevelCoin::Impuls)
            .Field("ForceTorque", &LevelCoin::ForceTorque)
            .Field("up", &LevelCoin::up)
            .Field("Hide", &LevelCoin::Hide)
            .Method("BubbleEntered", &LevelCoin::BubbleEntered);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
