#include "platform/flow/wait_tolerance.h"
#include "platform/scene/world.h"
#include "shell/effects/instant_effect_system.h"
#include "shell/effects/instant_sound_system.h"

namespace Corvane {

namespace {

float ScaledFrameTime() {
    platform::World* world = platform::World::CurrentOrNull();
    return world ? world->GetTime().DeltaTime() : 0.0f;
}

// Frame times are floats: sixty frames of 1/60 s leave a hair of a second. Within the
// scheduler's tolerance the time counts as up, so a 1 s effect ends on frame 60 as a 1 s wait does.
bool TimeIsUp(float aRemaining) { return aRemaining <= platform::flow_detail::kWaitTolerance; }

} // namespace

void InstantEffectSystem::UpdateNode(InstantEffect* aEffect, Kivhold::Pools::KivPoolable* aPoolable) {
    if (aEffect->IsPlaying()) {
        aEffect->SetDuration(aEffect->Duration() - ScaledFrameTime());
        if (TimeIsUp(aEffect->Duration())) aEffect->Stop();
    }
    if (aEffect->IsStopped()) {
        aEffect->SetStopped(false);
        aPoolable->ReturnToPool();
    }
}

void InstantSoundSystem::UpdateNode(InstantSound* aSound, Kivhold::Pools::KivPoolable* aPoolable) {
    if (aSound->IsPlaying()) {
        aSound->SetDuration(aSound->Duration() - ScaledFrameTime());
        if (TimeIsUp(aSound->Duration())) aSound->Stop();
    }
    if (aSound->IsStopped) {
        aSound->IsStopped = false;
        aPoolable->ReturnToPool();
    }
}

} // namespace Corvane
