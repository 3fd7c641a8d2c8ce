/*
 * Flattens the scene tree into bottom-to-top lists. Walk gathers widgets depth first, handing the
 * clip rectangle down by value, and CollectWidgets then sorts them by depth; OrderedRoots does the
 * same for roots by camera depth. Both sorts are stable, so equal depths keep the order they were
 * found in.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_camera.h"
#include "platform/ui/ui_root.h"

namespace platform {
namespace {

void Walk(const SceneObject& object, std::optional<Rect> clip, std::vector<UiEntry>& out) {
    // An inactive or gone object takes its whole subtree with it; a disabled widget, below, drops
    // out alone.
    if (object.IsGone() || !object.ActiveInHierarchy()) return;
    for (Widget* widget : object.GetAll<Widget>()) {
        if (!widget->Enabled()) continue;
        out.push_back({widget, clip});
    }
    // A clipping panel clips its children, not itself.
    for (Panel* panel : object.GetAll<Panel>()) {
        if (!panel->Enabled() || !panel->clipping) continue;
        const Rect r = panel->UiRect();
        clip = clip ? Intersect(*clip, r) : r;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), clip, out);
}

int CameraDepth(const UiRoot& root) {
    const UiCamera* camera = root.Object().Get<UiCamera>();
    // A root without a camera sorts as depth 0.
    return camera ? camera->depth : 0;
}

} // namespace

std::vector<UiEntry> CollectWidgets(const UiRoot& root) {
    std::vector<UiEntry> out;
    Walk(root.Object(), std::nullopt, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const UiEntry& a, const UiEntry& b) { return a.widget->Depth() < b.widget->Depth(); });
    return out;
}

std::vector<UiRoot*> OrderedRoots(const World& world) {
    std::vector<UiRoot*> roots;
    for (UiRoot* root : world.FindAll<UiRoot>())
        if (root->Enabled()) roots.push_back(root);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const UiRoot* a, const UiRoot* b) { return CameraDepth(*a) < CameraDepth(*b); });
    return roots;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that miss each other give size 0, not a negative one: 0..10 and 20..30 start at
    // 20 with width max(0, 10 - 20) = 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

} // namespace platform
