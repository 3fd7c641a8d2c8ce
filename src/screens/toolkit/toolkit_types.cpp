/*
 * Enters the toolkit's components in the global type registry under string names, together with
 * their authored fields and a few callable methods. The platform's UI types go in first, then
 * UIElement ahead of the panel that names it as its base. The strings are separate from the C++
 * identifiers, so renaming a member leaves its registered name as it was.
 */
#include "screens/toolkit/toolkit_types.h"

#include "platform/scene/type_registry.h"
#include "platform/ui/ui_types.h"
#include "screens/toolkit/panel_screen_view.h"
#include "screens/toolkit/resize_screen_handler.h"
#include "screens/toolkit/ui_button_trigger.h"
#include "screens/toolkit/ui_element.h"

namespace Corvane {

void RegisterToolkitTypes() {
    // The initializer of a static local runs once, even with concurrent callers, so repeated calls
    // register nothing twice.
    static const bool registered = [] {
        platform::RegisterUiComponentTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddComponentType<UIElement>("UIElement").Method("SetActive", &UIElement::SetActive);
        // The button derives from Component, not UIElement, so it is registered without that base
        // and gets no SetActive entry from it.
        types.AddComponentType<UIButtonTrigger>("UIButtonTrigger")
            .Field("isAnimate", &UIButtonTrigger::isAnimate)
            .Field("label", &UIButtonTrigger::label)
            .Field("preloader", &UIButtonTrigger::preloader)
            .Field("icon", &UIButtonTrigger::icon)
            .Method("SetDisabled", &UIButtonTrigger::SetDisabled)
            .Method("SetLoading", &UIButtonTrigger::SetLoading);
        types.AddComponentType<PanelScreenView, UIElement>("PanelScreenView")
            .Field("background", &PanelScreenView::background)
            .Field("top", &PanelScreenView::top)
            .Field("popup", &PanelScreenView::popup)
            .Field("lblLevel", &PanelScreenView::lblLevel);
        types.AddComponentType<ResizeScreenHandler>("ResizeScreenHandler")
            .Field("defaultScreenWidth", &ResizeScreenHandler::defaultScreenWidth)
            .Field("defaultScreenHeight", &ResizeScreenHandler::defaultScreenHeight);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
