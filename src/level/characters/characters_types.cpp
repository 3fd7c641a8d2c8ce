/*
 * Binds string names to the members of the character components, one group each for zombies,
 * hostages and ragdolls. RegisterCharacterTypes is the single way in: it registers the active
 * types first, then the three groups, and does so once per process. The strings are separate from
 * the C++ identifiers, so renaming a member leaves its registered name as it was.
 */
#include "level/characters/characters_types.h"

#include "level/active/active_types.h"
#include "level/characters/base_ragdoll.h"
#include "level/characters/hostage.h"
#include "level/characters/part_ragdoll.h"
#include "level/characters/part_zombie.h"
#include "level/characters/ragdoll.h"
#include "level/characters/ragdoll_controller.h"
#include "level/characters/ragdolls_generator.h"
#include "level/characters/zombie.h"
#include "level/characters/zombie2.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

namespace {

void RegisterZombies(platform::TypeRegistry& types) {
    types.AddComponentType<Zombie, ActiveObject>("Zombie")
        .Field("RagdollContainer", &Zombie::RagdollContainer)
        .Field("CollisionVelocity", &Zombie::CollisionVelocity)
        .Field("colliderDelay", &Zombie::colliderDelay)
        .Field("Blood", &Zombie::Blood)
        .Field("Head", &Zombie::Head)
        .Field("HeadImpuls", &Zombie::HeadImpuls)
        .Field("Collider", &Zombie::Collider)
        .Field("CriticDist", &Zombie::CriticDist)
        .Field("SpecificSound", &Zombie::SpecificSound)
        .Field("AllowBlood", &Zombie::AllowBlood)
        .Field("RaglollKoeffBreakGlass", &Zombie::RaglollKoeffBreakGlass)
        .Field("LivingModel", &Zombie::LivingModel)
        .Method("Die", &Zombie::Die)
        .Method("PlaySoundDie", &Zombie::PlaySoundDie)
        .Method("CreateRagdoll", &Zombie::CreateRagdoll)
        .Method("AllowTestDownPosition", &Zombie::AllowTestDownPosition)
        .Method("EndAnimationIdle1", &Zombie::EndAnimationIdle1)
        .Method("sfgsdg", &Zombie::sfgsdg);
    // Names ActiveObject as its base, not Zombie, so the members it has in common with Zombie are
    // listed again here. A change to one of those entries above does not carry over.
    types.AddComponentType<Zombie2, ActiveObject>("Zombie2")
        .Field("Blood", &Zombie2::Blood)
        .Field("Head", &Zombie2::Head)
        .Field("HeadImpuls", &Zombie2::HeadImpuls)
        .Field("SpecificSound", &Zombie2::SpecificSound)
        .Field("AllowBlood", &Zombie2::AllowBlood)
        .Method("Die", &Zombie2::Die)
        .Method("PlaySoundDie", &Zombie2::PlaySoundDie);
    // The string "Zombie" is a field name here, while further up it names a component type.
    types.AddComponentType<PartZombie>("PartZombie").Field("Zombie", &PartZombie::Zombie);
}

void RegisterHostages(platform::TypeRegistry& types) {
    // Covers the members marked as authored in the class. The death flag, the cached body and
    // animator and the recorded velocity are left out because they are run-time state, and the
    // removal height is a compile-time constant, so it cannot be set through a field.
    types.AddComponentType<Hostage, ActiveObject>("Hostage")
        .Field("RagdollContainer", &Hostage::RagdollContainer)
        .Field("CollisionVelocity", &Hostage::CollisionVelocity)
        .Field("colliderDelay", &Hostage::colliderDelay)
        .Field("BloodExplosionEffect", &Hostage::BloodExplosionEffect)
        .Field("BloodFlowingEffect", &Hostage::BloodFlowingEffect)
        .Field("Head", &Hostage::Head)
        .Field("HeadImpuls", &Hostage::HeadImpuls)
        .Field("HappyDelay", &Hostage::HappyDelay)
        .Field("LivingModel", &Hostage::LivingModel)
        .Method("Happy", &Hostage::Happy)
        .Method("CreateRagdoll", &Hostage::CreateRagdoll);
    // As with PartZombie, the field shares its name with a component type.
    types.AddComponentType<RagdollController, ActiveObject>("RagdollController")
        .Field("Hostage", &RagdollController::Hostage);
}

void RegisterRagdolls(platform::TypeRegistry& types) {
    // Registered without a base, unlike BaseRagdoll below: the two are separate types despite
    // their names, and neither one's entries describe the other.
    types.AddComponentType<Ragdoll>("Ragdoll")
        .Field("Blood", &Ragdoll::Blood)
        .Field("Blood2", &Ragdoll::Blood2)
        .Field("Mass", &Ragdoll::Mass)
        .Method("ShowBlood", &Ragdoll::ShowBlood)
        .Method("PlaySoundDie", &Ragdoll::PlaySoundDie);
    // Has no fields to list: its only own data is the part list, which Initialize gathers from the
    // object tree. The constructor is protected, so a plain BaseRagdoll cannot be created from
    // outside and objects use a derived kind.
    types.AddComponentType<BaseRagdoll, ActiveObject>("BaseRagdoll");
    // Comes after BaseRagdoll, which it names as its base.
    types.AddComponentType<MaleRagdoll, BaseRagdoll>("MaleRagdoll");
    // Both methods can be called by name, but the order matters: ToStartPosition writes back what
    // SavePosition stored, so a pose has to be saved first.
    types.AddComponentType<PartRagdoll, ActiveObject>("PartRagdoll")
        .Method("SavePosition", &PartRagdoll::SavePosition)
        .Method("ToStartPosition", &PartRagdoll::ToStartPosition);
    types.AddComponentType<RagdollsGenerator, ActiveObject>("RagdollsGenerator")
        .Field("ListPrefabRagdolls", &RagdollsGenerator::ListPrefabRagdolls)
        .Field("CountItems", &RagdollsGenerator::CountItems)
        .Field("DelayNew", &RagdollsGenerator::DelayNew)
        .Field("InitializeOnStart", &RagdollsGenerator::InitializeOnStart)
        .Field("ActivateOnStart", &RagdollsGenerator::ActivateOnStart)
        .Field("RagdollParent", &RagdollsGenerator::RagdollParent)
        .Method("AddPull", &RagdollsGenerator::AddPull);
}

} // namespace

void RegisterCharacterTypes() {
    // A function-local static is initialised on the first call only, and the language makes other
    // threads wait for it meanwhile. Without it, a second call would add each type again. Should
    // the lambda throw, the static stays uninitialised and the next call starts over.
    static const bool registered = [] {
        // Goes first because the groups below largely build on ActiveObject.
        RegisterActiveTypes();
        auto& types = platform::TypeRegistry::Global();
        RegisterZombies(types);
        RegisterHostages(types);
        RegisterRagdolls(types);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
