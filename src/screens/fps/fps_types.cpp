/*
 * Describes the FPS overlay component and its three labels to the type registry.
 */
#include "screens/fps/fps_types.h"

#include "platform/scene/type_registry.h"
#include "screens/fps/fps_monitor_view.h"
#include "screens/toolkit/toolkit_types.h"

namespace Corvane {

void RegisterFpsTypes() {
    static const bool registered = [] {
        // The overlay names UIElement as its base, so the toolkit types go in first, inside the
        // block that runs once.
        RegisterToolkitTypes();
        platform::TypeRegistry::Global()
            .AddComponentType<FpsMonitorView, UIElement>("FpsMonitorView")
            .Field("lblVersion", &FpsMonitorView::lblVersion)
            .Field("lblFps", &FpsMonitorView::lblFps)
            .Field("lblValues", &FpsMonitorView::lblValues);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
