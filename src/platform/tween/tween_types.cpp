/*
 * Registers easing names and curve types with the global type registry, once per process. The work
 * sits in the initialiser of a function-local static, so the first call does it and later calls
 * skip it; the language makes concurrent first calls wait for that one.
 */
#include "platform/tween/tween_types.h"

#include "platform/scene/type_registry.h"
#include "platform/tween/curve.h"
#include "platform/tween/easing.h"

namespace platform {

void RegisterTweenTypes() {
    static const bool registered = [] {
        auto& types = TypeRegistry::Global();
        // The strings are what scene files carry, so renaming one breaks files that use it; a new
        // Ease value needs its own row to be known by name here.
        types.AddEnum<Ease>("Ease", {
            {Ease::Linear, "Linear"},
            {Ease::InSine, "InSine"}, {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"},
            {Ease::InQuad, "InQuad"}, {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"},
            {Ease::InCubic, "InCubic"}, {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"},
            {Ease::InQuart, "InQuart"}, {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"},
            {Ease::InQuint, "InQuint"}, {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"},
            {Ease::InExpo, "InExpo"}, {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"},
            {Ease::InCirc, "InCirc"}, {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"},
            {Ease::InBack, "InBack"}, {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"},
            {Ease::InElastic, "InElastic"}, {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"},
            {Ease::InBounce, "InBounce"}, {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
            {Ease::Flash, "Flash"}, {Ease::InFlash, "InFlash"}, {Ease::OutFlash, "OutFlash"},
            {Ease::InOutFlash, "InOutFlash"},
        });
        RegisterCurveTypes();
        return true;
    }();
    (void)registered;
}

} // namespace platform
