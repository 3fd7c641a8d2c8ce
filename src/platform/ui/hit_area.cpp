/*
 * Finds the widget through the shared object on each call, caching nothing.
 */
#include "platform/ui/hit_area.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/widget.h"

namespace platform {

Widget* UiHitArea::GetWidget() const {
    return Object().Get<Widget>();
}

} // namespace platform
