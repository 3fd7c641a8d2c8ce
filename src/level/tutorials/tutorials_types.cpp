/*
 * Makes the tutorial components known to the global type registry, with the fields that level data
 * may set. Steps that share the chained base expose its ActiveOnEnd through a small helper, while
 * the other types point at their own members directly.
 */
#include "level/tutorials/tutorials_types.h"

#include <vector>

#include "level/tutorials/core_kind_hint.h"
#include "level/tutorials/delay_image_activate.h"
#include "level/tutorials/hint.h"
#include "level/tutorials/fan_tutorial.h"
#include "level/tutorials/tutorial_step.h"
#include "platform/scene/type_registry.h"

namespace Corvane {

namespace {
// The address of an inherited member has the type of a pointer into ChainedTutorialStep, not into
// T. The cast converts it to a pointer into T, so that the field's owner matches the component
// being registered.
template <class T>
auto ActiveOnEndOf() {
    return static_cast<std::vector<platform::Handle<platform::SceneObject>> T::*>(&ChainedTutorialStep::ActiveOnEnd);
}
} // namespace

void RegisterTutorialTypes() {
    // Initialising the static runs the registration on the first call only.
    static const bool registered = [] {
        auto& types = platform::TypeRegistry::Global();
        // Tutorial derives straight from TutorialStep, so it has no ActiveOnEnd to expose.
        types.AddComponentType<Tutorial>("Tutorial");
        types.AddComponentType<TutorialClickShoot>("TutorialClickShoot")
            .Field("ActiveOnEnd", ActiveOnEndOf<TutorialClickShoot>());
        types.AddComponentType<TutorialPatapultSwing>("TutorialPatapultSwing")
            .Field("ActiveOnEnd", ActiveOnEndOf<TutorialPatapultSwing>());
        types.AddComponentType<TutorialWaitCamMove>("TutorialWaitCamMove")
            .Field("ActiveOnEnd", ActiveOnEndOf<TutorialWaitCamMove>());
        types.AddComponentType<TutorialSwitchFan>("TutorialSwitchFan").Field("Fans", &TutorialSwitchFan::Fans);
        // Registered as a record, not a component, because CoreKindHint holds these as plain
        // values in its Hints list.
        types.AddRecordType<CoreKindHintText>("CoreKindHintText")
            .Field("kind", &CoreKindHintText::kind)
            .Field("text", &CoreKindHintText::text);
        types.AddComponentType<CoreKindHint>("CoreKindHint")
            .Field("Hints", &CoreKindHint::Hints)
            .Field("ShowDelay", &CoreKindHint::ShowDelay)
            .Field("ShowTime", &CoreKindHint::ShowTime);
        types.AddComponentType<Hint>("Hint").Field("Text", &Hint::Text).Field("Animator", &Hint::Animator);
        types.AddComponentType<DelayImageActivate>("DelayImageActivate")
            .Field("DelayActivate", &DelayImageActivate::DelayActivate);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
