/*
 * Gathers the type registration of the platform, the framework and the game's modules into one
 * call, then adds the few types that are described here directly. The work sits in the initializer
 * of a static local, so the first call does it and later calls return at once. Control passes from
 * the platform's functions through the framework's to the game's own, and the global registry
 * receives the verbosity enum, the build version asset and the Game component last. A new module
 * needs both its include and its call here before data files can name its types.
 */
#include "game/game_types.h"

#include "framework/cameras/kiv_camera_shake.h"
#include "framework/core/core_types.h"
#include "framework/fsm/kiv_fsm_agent.h"
#include "framework/inject/kiv_abstract_bootstrapper.h"
#include "framework/pools/pool_types.h"
#include "level/camera/camera_types.h"
#include "level/characters/characters_types.h"
#include "level/critters/critter_states.h"
#include "level/locations/location_types.h"
#include "level/outcome/outcome_types.h"
#include "level/tutorials/tutorials_types.h"
#include "monetisation/remote_config/remote_config.h"
#include "level/shooting/shooting_types.h"
#include "level/targets/targets_types.h"
#include "level/utils/utils_types.h"
#include "mechanics/drawing/drawing_types.h"
#include "mechanics/paths/paths_types.h"
#include "platform/anim/animation_types.h"
#include "platform/audio/components/audio_types.h"
#include "platform/data/data_types.h"
#include "platform/physics/components/physics_types.h"
#include "platform/render/components/scene_renderer.h"
#include "platform/tween/tween_types.h"
#include "platform/ui/ui_types.h"
#include "platform/scene/type_registry.h"
#include "monetisation/ads/ads_types.h"
#include "monetisation/analytics/analytics_types.h"
#include "monetisation/publisher/publisher_types.h"
#include "screens/debriefing/debriefing_types.h"
#include "screens/flying_coins/flying_coins_types.h"
#include "screens/flying_labels/flying_labels_types.h"
#include "screens/health_bar/health_bar_types.h"
#include "screens/leaderboard/leaderboard_types.h"
#include "screens/touch_stick/touch_stick_types.h"
#include "screens/fps/fps_types.h"
#include "screens/gameover/gameover_types.h"
#include "screens/ingame/ingame_types.h"
#include "screens/lobby/lobby_types.h"
#include "screens/popup/popup_types.h"
#include "screens/settings/settings_types.h"
#include "screens/tutorials/tutorials_types.h"
#include "screens/preview/screen_preview.h"
#include "screens/toolkit/toolkit_types.h"
#include "screens/transition/transition_types.h"
#include "mechanics/airballs/airballs_types.h"
#include "mechanics/bubbles/tube_ragdoll.h"
#include "mechanics/hazards/hazards_types.h"
#include "shell/game/build_version.h"
#include "shell/effects/effect_types.h"
#include "game/game.h"
#include "shell/level/level_flow_types.h"
#include "shell/log/log.h"
#include "level/course/triggers_types.h"

namespace Corvane {

void RegisterGameTypes() {
    // The language runs this initializer once even when several threads arrive together; the
    // others wait for it to end. An exception would leave it unfinished, and the next call would
    // start again from the first registration. Nothing called below may call RegisterGameTypes
    // itself, because re-entering the initializer of a static local is undefined.
    static const bool registered = [] {
        platform::RegisterDataTypes();
        platform::RegisterTweenTypes();
        platform::RegisterAnimationTypes();
        platform::RegisterUiComponentTypes();
        platform::RegisterPhysicsTypes();
        platform::RegisterRenderComponentTypes();
        platform::RegisterAudioComponentTypes();
        Kivhold::Core::RegisterCoreTypes();
        Kivhold::Inject::RegisterInjectTypes();
        Kivhold::Pools::RegisterPoolTypes();
        Kivhold::Cameras::RegisterCameraTypes();
        Kivhold::Fsm::RegisterFsmTypes();
        RegisterLevelFlowTypes();
        RegisterEffectTypes();
        RegisterRemoteConfigTypes();
        RegisterAnalyticsTypes();
        RegisterPublisherTypes();
        RegisterUtilsTypes();
        RegisterToolkitTypes();
        RegisterTransitionTypes();
        RegisterPopupTypes();
        RegisterFpsTypes();
        RegisterPreviewTypes();
        RegisterLobbyTypes();
        RegisterInGameTypes();
        RegisterDebriefingTypes();
        RegisterGameOverTypes();
        RegisterFlyingCoinsTypes();
        RegisterSettingsTypes();
        RegisterScreenTutorialTypes();
        RegisterFlyingLabelsTypes();
        RegisterHealthBarTypes();
        RegisterTouchStickTypes();
        RegisterLeaderboardTypes();
        RegisterTriggerTypes();
        RegisterAdsTypes();
        RegisterShootingTypes();
        RegisterCharacterTypes();
        // A different function from the Kivhold::Cameras one of the same name called earlier; both
        // calls are needed.
        RegisterCameraTypes();
        RegisterLocationTypes();
        RegisterTargetTypes();
        RegisterOutcomeTypes();
        RegisterTutorialTypes();
        RegisterHazardsTypes();
        RegisterTubeRagdollTypes();
        RegisterAirballsTypes();
        RegisterDrawingTypes();
        RegisterPathsTypes();
        RegisterCritterTypes();

        auto& types = platform::TypeRegistry::Global();
        // The strings are the spellings data uses, separate from the C++ names: when an enumerator
        // is renamed, its string has to stay or existing files stop matching. A new enumerator
        // needs its own pair here.
        types.AddEnum<Verbosity>("Verbosity", {{Verbosity::None, "None"},
                                               {Verbosity::Verbose, "Verbose"},
                                               {Verbosity::Normal, "Normal"},
                                               {Verbosity::ErrorsAndWarnings, "ErrorsAndWarnings"},
                                               {Verbosity::Errors, "Errors"}});
        // Game puts this value at the end of the FPS monitor's version label: "57" gives "b57",
        // and without an asset the label ends in "b0".
        types.AddAssetType<BuildVersion>("BuildVersion").Field("value", &BuildVersion::value);
        // Lists just the authored members. UiRoot, UiCamera and LevelManager are filled by
        // injection at start, and the start level arrives through SetStartLevel, so none of them
        // is a data field.
        types.AddComponentType<Game, Kivhold::Inject::KivAbstractBootstrapper>("Game")
            .Field("buildVersion", &Game::buildVersion)
            .Field("mainCamera", &Game::mainCamera)
            .Field("Clear", &Game::Clear)
            .Field("verbosity", &Game::verbosity)
            .Field("stripHtmlTags", &Game::stripHtmlTags);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
