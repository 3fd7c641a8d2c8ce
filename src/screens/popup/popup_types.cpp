/*
 * Registers the popup views with the type registry, tying authored field names to members.
 */
#include "screens/popup/popup_types.h"

#include "platform/scene/type_registry.h"
#include "screens/popup/pause_view.h"
#include "screens/popup/popup_notify_view.h"
#include "screens/toolkit/toolkit_types.h"

namespace Corvane {

void RegisterPopupTypes() {
    // The static's initialiser runs on the first call only, so later calls register nothing again.
    static const bool registered = [] {
        // Comes ahead of both views, which name UIElement as their base.
        RegisterToolkitTypes();
        platform::TypeRegistry::Global()
            .AddComponentType<PopupNotifyView, UIElement>("PopupNotifyView")
            .Field("description", &PopupNotifyView::description)
            .Field("container", &PopupNotifyView::container);
        platform::TypeRegistry::Global()
            .AddComponentType<PauseView, UIElement>("PauseView")
            .Field("btnResume", &PauseView::btnResume)
            .Field("btnSettings", &PauseView::btnSettings)
            .Field("btnRestart", &PauseView::btnRestart)
            .Field("btnQuit", &PauseView::btnQuit);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
