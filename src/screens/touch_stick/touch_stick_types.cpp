/*
 * Registers the touch stick's view and its authored fields with the global type registry. The
 * static's initialiser runs on the first call, and later calls do nothing.
 */
#include "screens/touch_stick/touch_stick_types.h"

#include "platform/scene/type_registry.h"
#include "screens/toolkit/toolkit_types.h"
#include "screens/touch_stick/touch_stick_view.h"

namespace Corvane {

void RegisterTouchStickTypes() {
    static const bool registered = [] {
        // The entry below names UIElement as its base, so the toolkit's types go first.
        RegisterToolkitTypes();
        platform::TypeRegistry::Global()
            .AddComponentType<TouchStickView, UIElement>("TouchStickView")
            .Field("container", &TouchStickView::container)
            .Field("sprStick", &TouchStickView::sprStick)
            .Field("sprBackground", &TouchStickView::sprBackground)
            .Field("touchArea", &TouchStickView::touchArea)
            .Field("maxAlpha", &TouchStickView::maxAlpha)
            .Field("radius", &TouchStickView::radius);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
