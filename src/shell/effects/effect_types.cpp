/*
 * Registers the id enums, the item records, the two sets and the pooled components with the global
 * type registry. The registrations build on each other: enums go in before the records whose
 * fields use them, and records before the sets that hold lists of them. Both enums get their names
 * from one shared template, so a new member needs adding to EffectId, SoundId and that table.
 */
#include "shell/effects/effect_types.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/audio/components/audio_types.h"
#include "platform/data/data_types.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/scene/type_registry.h"
#include "shell/effects/effect_set.h"
#include "shell/effects/instant_effect.h"
#include "shell/effects/instant_sound.h"
#include "shell/effects/sound_set.h"

namespace Corvane {

namespace {

// Both id enums have the same members; the first name of a value is the one files are written with.
template <class E>
void AddIdEnum(platform::TypeRegistry& aTypes, std::string aName) {
    // HitC is listed twice on purpose. The order of its two rows matters: the Cyrillic spelling
    // comes first and is therefore the one written, while the Latin row lets that spelling be read
    // as well. For example, either name gives value 20, but saving it gives the Cyrillic one.
    // Swapping the rows would change what files are written with.
    aTypes.AddEnum<E>(std::move(aName),
                      {{E::None, "None"},          {E::AttackA, "AttackA"},   {E::AttackB, "AttackB"},
                       {E::AttackC, "AttackC"},    {E::FireA, "FireA"},       {E::FireB, "FireB"},
                       {E::FireC, "FireC"},        {E::ActionA, "ActionA"},   {E::ActionB, "ActionB"},
                       {E::ActionC, "ActionC"},    {E::LevelUp, "LevelUp"},   {E::Explosion, "Explosion"},
                       {E::StateChanged, "StateChanged"}, {E::Kill, "Kill"},  {E::Healing, "Healing"},
                       {E::Revive, "Revive"},      {E::Pickup, "Pickup"},     {E::Drop, "Drop"},
                       {E::HitA, "HitA"},          {E::HitB, "HitB"},         {E::HitC, kHitCyrillicName},
                       {E::HitC, "HitC"},          {E::Step, "Step"},         {E::Jump, "Jump"},
                       {E::Landing, "Landing"}});
}

} // namespace

void RegisterEffectTypes() {
    // The initialiser of a local static runs once, even with concurrent first calls, so later
    // calls skip the whole block.
    static const bool registered = [] {
        // The data, render and audio types are registered ahead of the types declared here.
        platform::RegisterDataTypes();
        platform::RegisterRenderComponentTypes();
        platform::RegisterAudioComponentTypes();
        auto& types = platform::TypeRegistry::Global();
        AddIdEnum<EffectId>(types, "EffectId");
        AddIdEnum<SoundId>(types, "SoundId");
        types.AddRecordType<EffectItem>("EffectItem")
            .Field("prefab", &EffectItem::prefab)
            .Field("effectId", &EffectItem::effectId);
        types.AddRecordType<SoundItem>("SoundItem").Field("prefab", &SoundItem::prefab).Field("kind", &SoundItem::kind);
        types.AddComponentType<EffectSet>("EffectSet").Field("effects", &EffectSet::effects);
        types.AddComponentType<SoundSet>("SoundSet").Field("sounds", &SoundSet::sounds);
        types.AddComponentType<InstantEffect>("InstantEffect");
        // Only the authored members are registered; the playing state, time left and list position
        // are left out.
        types.AddComponentType<InstantSound>("InstantSound")
            .Field("playRandom", &InstantSound::playRandom)
            .Field("startSoundIndex", &InstantSound::startSoundIndex)
            .Field("pitchRandomness", &InstantSound::pitchRandomness)
            .Field("sounds", &InstantSound::sounds);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
