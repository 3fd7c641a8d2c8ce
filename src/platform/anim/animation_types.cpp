/*
 * Registers what animation assets and components are made of: clip tracks and events, clips,
 * controller states and transitions, controllers and the animator. The data and tween types they
 * build on are registered first. Clip reading and writing call in here too, so a clip record can
 * be handled without separate setup.
 */
#include "platform/anim/animation_types.h"

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/data/data_types.h"
#include "platform/scene/type_registry.h"
#include "platform/tween/tween_types.h"

namespace platform {

void RegisterAnimationTypes() {
    // Runs once, on the first call. Nothing called from this initialiser may call
    // RegisterAnimationTypes() again, because re-entering a static's initialisation is undefined
    // behaviour.
    static const bool registered = [] {
        RegisterDataTypes();
        RegisterTweenTypes();
        auto& types = TypeRegistry::Global();
        // These strings are the keys used in clip files, so renaming one breaks existing assets
        // even though the code still compiles.
        types.AddRecordType<ClipTrack>("ClipTrack")
            .Field("path", &ClipTrack::path)
            .Field("property", &ClipTrack::property)
            .Field("curve", &ClipTrack::curve);
        types.AddRecordType<ClipEvent>("ClipEvent").Field("time", &ClipEvent::time).Field("method", &ClipEvent::method);
        types.AddAssetType<AnimationClip>("AnimationClip")
            .Field("loop", &AnimationClip::loop)
            .Field("length", &AnimationClip::length)
            .Field("tracks", &AnimationClip::tracks)
            .Field("events", &AnimationClip::events);
        types.AddRecordType<AnimState>("AnimState")
            .Field("name", &AnimState::name)
            .Field("clip", &AnimState::clip)
            .Field("speed", &AnimState::speed);
        types.AddRecordType<AnimTransition>("AnimTransition")
            .Field("from", &AnimTransition::from)
            .Field("to", &AnimTransition::to)
            .Field("trigger", &AnimTransition::trigger)
            .Field("atEnd", &AnimTransition::atEnd);
        types.AddAssetType<AnimatorController>("AnimatorController")
            .Field("defaultState", &AnimatorController::defaultState)
            .Field("states", &AnimatorController::states)
            .Field("triggers", &AnimatorController::triggers)
            .Field("transitions", &AnimatorController::transitions);
        // The cast fixes which signature of Play is registered: the one taking a string_view.
        types.AddComponentType<Animator>("Animator")
            .Field("controller", &Animator::controller)
            .Field("speed", &Animator::speed)
            .Method("Play", static_cast<void (Animator::*)(std::string_view)>(&Animator::Play))
            .Method("SetTrigger", &Animator::SetTrigger)
            .Method("ResetTrigger", &Animator::ResetTrigger);
        return true;
    }();
    (void)registered;
}

} // namespace platform
