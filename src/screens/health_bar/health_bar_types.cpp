/*
 * Describes the health bar enum, record and components to the global type registry, so their
 * authored fields can be reached by name. The work runs once, on the first call, and later calls
 * return without registering again.
 */
#include "screens/health_bar/health_bar_types.h"

#include "platform/scene/type_registry.h"
#include "screens/health_bar/health_bar_item.h"
#include "screens/health_bar/health_bar_view.h"
#include "screens/toolkit/toolkit_types.h"

namespace Corvane {

void RegisterHealthBarTypes() {
    // A function-local static is initialised only once, even with concurrent first calls, so the
    // lambda's body cannot register a type twice.
    static const bool registered = [] {
        // Runs ahead of the two components below, which name UIElement as their base.
        RegisterToolkitTypes();
        auto& types = platform::TypeRegistry::Global();
        types.AddEnum<HealthBarKind>("HealthBarKind", {{HealthBarKind::Player, "Player"}, {HealthBarKind::Enemy, "Enemy"}});
        // The strings are separate from the C++ member names: renaming a member leaves its
        // registered name as it was.
        types.AddRecordType<VisualItem>("VisualItem")
            .Field("kind", &VisualItem::kind)
            .Field("spriteName", &VisualItem::spriteName)
            .Field("color", &VisualItem::color);
        types.AddComponentType<HealthBarItem, UIElement>("HealthBarItem")
            .Field("offset", &HealthBarItem::offset)
            .Field("width", &HealthBarItem::width)
            .Field("background", &HealthBarItem::background)
            .Field("fill", &HealthBarItem::fill)
            .Field("previousFill", &HealthBarItem::previousFill)
            .Field("fillDuration", &HealthBarItem::fillDuration)
            .Field("fillCurve", &HealthBarItem::fillCurve)
            .Field("activateBlinkPercent", &HealthBarItem::activateBlinkPercent)
            .Field("blinkInterval", &HealthBarItem::blinkInterval)
            .Field("defaultColor", &HealthBarItem::defaultColor)
            .Field("blinkColors", &HealthBarItem::blinkColors)
            .Field("visuals", &HealthBarItem::visuals);
        types.AddComponentType<HealthBarView, UIElement>("HealthBarView")
            .Field("healthBarItemPrefab", &HealthBarView::healthBarItemPrefab)
            .Field("container", &HealthBarView::container);
        return true;
    }();
    (void)registered;
}

} // namespace Corvane
