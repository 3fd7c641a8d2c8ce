/*
 * Converts points between screen pixels and the units of the UI root on the same object, and finds
 * the hit area under a point. The root is looked up on each call, and without one points pass
 * through unchanged and hit tests find nothing.
 */
#include "platform/ui/ui_camera.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/hit_area.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget.h"

namespace platform {

UiRoot* UiCamera::Root() const {
    return Object().Get<UiRoot>();
}

Vector2 UiCamera::ScreenToUi(Vector2 pixel) const {
    const UiRoot* root = Root();
    return root ? root->Space().PixelToUi(pixel) : pixel;
}

Vector2 UiCamera::UiToScreen(Vector2 ui) const {
    const UiRoot* root = Root();
    return root ? root->Space().UiToPixel(ui) : ui;
}

Vector3 UiCamera::ScreenToWorld(Vector2 pixel) const {
    const Vector2 ui = ScreenToUi(pixel);
    return GetTransform().TransformPoint(Vector3{ui.x, ui.y, 0.0f});
}

UiHitArea* UiCamera::HitTest(Vector2 pixel) const {
    const UiRoot* root = Root();
    return root ? HitTestRoot(*root, root->Space().PixelToUi(pixel)) : nullptr;
}

UiHitArea* HitTestRoot(const UiRoot& root, Vector2 ui) {
    const std::vector<UiEntry> entries = CollectWidgets(root);
    // Entries come in drawing order, bottom first, so walking backwards meets the topmost widget
    // first.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->clip && !it->clip->Contains(ui)) continue;
        if (!it->widget->UiRect().Contains(ui)) continue;
        UiHitArea* area = it->widget->Object().Get<UiHitArea>();
        // A widget without an enabled hit area lets the point through to the widgets below it.
        if (area && area->Enabled()) return area;
    }
    return nullptr;
}

} // namespace platform
