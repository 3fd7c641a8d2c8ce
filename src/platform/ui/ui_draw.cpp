/*
 * Paints the widgets of each root into a canvas, in the order CollectWidgets returns them. UI
 * rectangles become pixel rectangles through a space built for this target, so the root's own
 * space and layout stay untouched.
 */
#include "platform/ui/ui_draw.h"

#include "platform/render/canvas.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget.h"

namespace platform {
namespace {

// Only the corner gets the origin shift; the size is just scaled. With a UI of 828 by 1792 on 414
// by 896 pixels, (-100, -50, 200, 100) becomes (157, 423, 100, 50).
Rect ToPixels(const UiSpace& space, const Rect& ui) {
    const Vector2 min = space.UiToPixel(ui.Position());
    const float k = space.PixelsPerUnit();
    return {min.x, min.y, ui.width * k, ui.height * k};
}

} // namespace

void DrawUiRoot(const UiRoot& root, Canvas& canvas, int pixelWidth, int pixelHeight) {
    // The layout's size with the target's pixels: a screenshot of another size scales the UI.
    UiSpace space;
    space.size = root.Size();
    space.pixels = {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    for (const UiEntry& entry : CollectWidgets(root)) {
        const float alpha = entry.widget->FinalAlpha();
        if (alpha <= 0.0f) continue;
        if (entry.clip) canvas.PushClip(ToPixels(space, *entry.clip));
        entry.widget->Paint({canvas, ToPixels(space, entry.widget->UiRect()), space.PixelsPerUnit(), alpha});
        if (entry.clip) canvas.PopClip();
    }
}

void DrawUi(const World& world, Canvas& canvas, int pixelWidth, int pixelHeight) {
    for (const UiRoot* root : OrderedRoots(world)) DrawUiRoot(*root, canvas, pixelWidth, pixelHeight);
}

} // namespace platform
