/*
 * Turns an effect or sound id into a pooled instance and plays it at a position. Both sets follow
 * the same path: Get finds the item and yields its template's name, the pool is asked for an
 * instance by that name, and the instance is played.
 */
#include "framework/pools/kiv_pool.h"
#include "platform/scene/transform.h"
#include "shell/effects/effect_set.h"
#include "shell/effects/instant_effect.h"
#include "shell/effects/instant_sound.h"
#include "shell/effects/sound_set.h"

namespace Corvane {

using Kivhold::Pools::KivPool;

namespace {

std::string TemplateName(const platform::Handle<platform::SceneObject>& aPrefab) {
    // An empty handle gives an empty name, while Get still reports the item as found.
    const platform::SceneObject* prefab = aPrefab.Get();
    return prefab ? prefab->Name() : std::string();
}

} // namespace

void EffectSet::OnCreated() { _t = &GetTransform(); }

EffectResult EffectSet::Get(EffectId aId) const {
    // List order decides between duplicates: with two FireA items, the first one's template is
    // used and the second is never reached.
    for (const EffectItem& item : effects)
        if (item.effectId == aId) return {true, TemplateName(item.prefab)};
    return {};
}

// The transform kept by OnCreated is used when set; before that it is looked up on the spot.
bool EffectSet::Play(EffectId aId) { return Play(aId, _t ? _t->Position() : GetTransform().Position()); }

bool EffectSet::Play(EffectId aId, platform::Vector3 aPosition) {
    const EffectResult found = Get(aId);
    if (!found.isFound) return false;
    InstantEffect* effect = KivPool::Get<InstantEffect>(found.effectName);
    if (!effect) return false;
    effect->Play(aPosition);
    return true;
}

void SoundSet::OnCreated() { _t = &GetTransform(); }

SoundResult SoundSet::Get(SoundId aId) const {
    for (const SoundItem& item : sounds)
        if (item.kind == aId) return {true, TemplateName(item.prefab)};
    return {};
}

void SoundSet::Play(SoundId aId) { Play(aId, _t ? _t->Position() : GetTransform().Position()); }

InstantSound* SoundSet::Play(SoundId aId, platform::Vector3 aPosition) {
    const SoundResult found = Get(aId);
    if (!found.isFound) return nullptr;
    InstantSound* sound = KivPool::Get<InstantSound>(found.soundName);
    if (sound) sound->Play(aPosition);
    return sound;
}

} // namespace Corvane
