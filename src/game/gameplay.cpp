/*
 * Adds the sound and effect systems after the base scenario's own setup and removes them before
 * its teardown, so the base brackets their lifetime.
 */
#include "game/gameplay.h"

#include "shell/effects/instant_effect_system.h"
#include "shell/effects/instant_sound_system.h"

namespace Corvane {

void Gameplay::AddedToEngine() {
    KivScenario::AddedToEngine();
    Add<InstantSoundSystem>(0);
    Add<InstantEffectSystem>(0);
}

void Gameplay::RemovedFromEngine() {
    Remove<InstantSoundSystem>();
    Remove<InstantEffectSystem>();
    KivScenario::RemovedFromEngine();
}

} // namespace Corvane
