/*
 * Guards injection: the templates call this check first and return the object unfilled when it
 * fails.
 */
#include "framework/inject/kiv_inject.h"

#include "shell/log/log.h"

namespace Kivhold::Inject {

bool KivInject::Ready(const KivType& aType) {
    if (_injector) return true;
    A::Error("No injector is set; `" + aType.FullName + "` stays uninjected.", "[KivInject]");
    return false;
}

} // namespace Kivhold::Inject
