/*
 * Starts the animator state "Flash" on the component's own object, and registers the component
 * together with the "alpha" property.
 */
#include "screens/flash/flash_color_effect.h"

#include "platform/anim/animated_property.h"
#include "platform/anim/animator.h"
#include "platform/log/console.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/type_registry.h"
#include "platform/ui/widget.h"

namespace Corvane {

void FlashColorEffect::OnFirstFrame() { Take(); }

// Finds both components on this same object. It may run twice, from an early flash and again from
// the first-frame hook, with no harm since it only looks them up.
void FlashColorEffect::Take() {
    _image = Object().Get<platform::Widget>();
    _animator = Object().Get<platform::Animator>();
}

void FlashColorEffect::PlayWithCollor(platform::Color /*aColor*/) {
    // A flash asked for in the level's first frame comes before the first-frame hook.
    if (!_animator.Get()) Take();
    if (platform::Animator* animator = _animator.Get()) animator->Play("Flash");
    else platform::console::Warning("FlashColorEffect " + Object().Name() + " has no animator", this);
}

void RegisterFlashTypes() {
    static const bool registered = [] {
        // An "alpha" registered elsewhere is kept. The setter skips targets that have no widget.
        if (!platform::FindAnimatedProperty("alpha")) {
            platform::RegisterAnimatedProperty("alpha", [](platform::SceneObject& target, float value) {
                if (auto* widget = target.Get<platform::Widget>()) widget->SetAlpha(value);
            });
        }
        platform::TypeRegistry::Global().AddComponentType<FlashColorEffect, ActiveObject>("FlashColorEffect");
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
