/*
 * Reads and writes the overlay's labels through handles that may be empty, and attaches the
 * overlay to a UI root. A missing label reads as empty text and ignores writes.
 */
#include "screens/fps/fps_monitor_view.h"

#include "platform/scene/transform.h"

using platform::AnchorEdge;

namespace Corvane {

std::string FpsMonitorView::TextOf(const platform::Handle<platform::Label>& aLabel) {
    const platform::Label* label = aLabel.Get();
    return label ? label->Text() : std::string();
}

void FpsMonitorView::SetTextOf(const platform::Handle<platform::Label>& aLabel, const std::string& aText) {
    // Unchanged texts are left alone: the overlay updates five times a second.
    platform::Label* label = aLabel.Get();
    if (label && label->Text() != aText) label->SetText(aText);
}

// Null only clears the stored root; anchors and parent stay as they were. A view without a widget
// skips the anchors but is still moved under the root.
void FpsMonitorView::SetRoot(platform::UiRoot* aRoot) {
    _root = aRoot;
    if (!aRoot) return;
    platform::SceneObject* target = &aRoot->Object();
    if (platform::Widget* widget = Widget()) {
        widget->SetAnchorEdge(AnchorEdge::Left, target, 0.0f, 100.0f);
        widget->SetAnchorEdge(AnchorEdge::Bottom, target, 1.0f, -30.0f);
        widget->SetAnchorEdge(AnchorEdge::Right, target, 0.0f, 70.0f);
        widget->SetAnchorEdge(AnchorEdge::Top, target, 1.0f, -300.0f);
    }
    GetTransform().SetParent(&aRoot->GetTransform(), false);
}

} // namespace Corvane
