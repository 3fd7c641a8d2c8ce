/*
 * Keeps the root's UI space in step with the screen and lays out its anchored widgets again when
 * the UI size changes. The new space is stored before Layout runs, so code that asks the root
 * during layout gets the new size.
 */
#include "platform/ui/ui_root.h"

#include <stdexcept>
#include <string>

#include "platform/scene/scene_object.h"
#include "platform/storage/screen.h"
#include "platform/ui/widget.h"

namespace platform {

void UiRoot::SetActiveHeight(int height) {
    if (height <= 0) throw std::invalid_argument("UiRoot: active height must be positive, got " + std::to_string(height));
    if (height == activeHeight_) return;
    activeHeight_ = height;
    space_ = UiSpace::For(activeHeight_, static_cast<int>(space_.pixels.x), static_cast<int>(space_.pixels.y));
    Layout();
}

Rect UiRoot::UiRect() const {
    return {-space_.size.x * 0.5f, -space_.size.y * 0.5f, space_.size.x, space_.size.y};
}

bool UiRoot::UpdateSize(int pixelWidth, int pixelHeight) {
    const UiSpace next = UiSpace::For(activeHeight_, pixelWidth, pixelHeight);
    // Only the UI size counts: going from 828 by 1792 pixels to 414 by 896 keeps 828 by 1792
    // units, so the space is replaced for its new scale but nothing is laid out.
    const bool resized = next.size != space_.size;
    space_ = next;
    if (resized) Layout();
    return resized;
}

void UiRoot::Layout() {
    for (Widget* widget : Object().FindAllInChildren<Widget>(true))
        if (widget->HasAnchors()) widget->UpdateAnchors();
}

void UiRoot::OnCreated() {
    UpdateSize(Screen::Width(), Screen::Height());
}

} // namespace platform
