/*
 * Describes the four outcome controllers to the global type registry, so that their listed fields
 * and methods can be reached by name. The types they build on are registered first.
 */
#include "level/outcome/outcome_types.h"

#include "level/active/active_types.h"
#include "level/outcome/level_effect_controller.h"
#include "level/outcome/level_fail_controller.h"
#include "level/outcome/level_start_controller.h"
#include "level/outcome/level_win_controller.h"
#include "platform/audio/components/audio_source_component.h"
#include "platform/scene/type_registry.h"
#include "screens/flash/flash_color_effect.h"

namespace Corvane {

void RegisterOutcomeTypes() {
    // A function-local static is initialised once, on the first call, so repeated calls register
    // nothing twice.
    static const bool registered = [] {
        // The four types below name ActiveObject as their base, and the effect controller has a
        // field that refers to a flash object.
        RegisterActiveTypes();
        RegisterFlashTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<LevelStartController, ActiveObject>("LevelStartController")
            .Field("Canvas", &LevelStartController::Canvas)
            .Field("TimeScale", &LevelStartController::TimeScale)
            .Method("OnRestartLevel", &LevelStartController::OnRestartLevel);
        types.AddComponentType<LevelWinController, ActiveObject>("LevelWinController")
            .Field("WinSound", &LevelWinController::WinSound)
            .Method("OnNextHendler", &LevelWinController::OnNextHendler);
        // No fields to list: BeforeScreen is a std::function that code sets, here and on the win
        // controller.
        types.AddComponentType<LevelFailController, ActiveObject>("LevelFailController");
        types.AddComponentType<LevelEffectController, ActiveObject>("LevelEffectController")
            .Field("ConfetiBlasEffectPrefab", &LevelEffectController::ConfetiBlasEffectPrefab)
            .Field("EmojiListEffect", &LevelEffectController::EmojiListEffect)
            .Field("StartEffect", &LevelEffectController::StartEffect)
            .Field("FlashColorEffect", &LevelEffectController::FlashColorEffect);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
