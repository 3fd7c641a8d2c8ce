/*
 * Makes the utility components known to the global type registry, with the names, fields and
 * methods by which they can be looked up. The work sits in the initialiser of a static local, so
 * the first call does it and later calls change nothing.
 */
#include "level/utils/utils_types.h"

#include "level/active/active_types.h"
#include "level/utils/audio_player.h"
#include "level/utils/background_controller.h"
#include "level/utils/execute_on_enable.h"
#include "level/utils/start_helpers.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

void RegisterUtilsTypes() {
    static const bool registered = [] {
        // Runs before the registrations below, two of which name ActiveObject as their second
        // type.
        RegisterActiveTypes();
        auto& types = platform::TypeRegistry::Global();
        // The cast spells out which signature of Play is registered, so the choice stays definite
        // even if the method is overloaded.
        types.AddComponentType<AudioPlayer, ActiveObject>("AudioPlayer")
            .Method("Play", static_cast<void (AudioPlayer::*)(std::string_view)>(&AudioPlayer::Play));
        types.AddComponentType<BackgroundController, ActiveObject>("BackgroundController");
        types.AddComponentType<ExecuteOnEnable>("ExecuteOnEnable")
            .Field("InitOnStart", &ExecuteOnEnable::InitOnStart)
            .Field("ActivateOnStart", &ExecuteOnEnable::ActivateOnStart)
            .Field("ActivateOnBecameVisible", &ExecuteOnEnable::ActivateOnBecameVisible)
            .Field("DeactivateOnBecameInvisible", &ExecuteOnEnable::DeactivateOnBecameInvisible);
        types.AddComponentType<HideMeshOnStart>("HideMeshOnStart")
            .Field("Hide", &HideMeshOnStart::Hide)
            .Field("SetActive", &HideMeshOnStart::SetActive);
        types.AddComponentType<HideRendererOnStart>("HideRendererOnStart").Field("Hide", &HideRendererOnStart::Hide);
        types.AddComponentType<DeactivateOnStart>("DeactivateOnStart")
            .Field("Deactivate", &DeactivateOnStart::Deactivate);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
