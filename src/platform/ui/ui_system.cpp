/*
 * Ties layout, hover and pointer events to a world's frame. The constructor registers callbacks
 * that capture this object and the destructor removes them, so the world, and the chain if there
 * is one, must outlive it. UpdateLayout skips its work while screen size and UI fingerprint match
 * those of the last pass.
 */
#include "platform/ui/ui_system.h"

#include "platform/storage/screen.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_state.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget.h"

namespace platform {

UiSystem::UiSystem(World& world, PointerChain* chain) : world_(world), chain_(chain), pointer_(world) {
    stage_ = world_.AddStage(FrameStage::Input, [this] { UpdateLayout(Screen::Width(), Screen::Height()); });
    if (chain_) hook_ = chain_->Add(pointer_order::kWidgets, [this](const PointerEvent& e) { return pointer_.Dispatch(e); });
}

UiSystem::~UiSystem() {
    world_.RemoveStage(stage_);
    if (chain_) chain_->Remove(hook_);
}

void UiSystem::UpdateLayout(int pixelWidth, int pixelHeight) {
    const auto screen = (std::uint64_t{static_cast<std::uint32_t>(pixelWidth)} << 32) | static_cast<std::uint32_t>(pixelHeight);
    // The cheap size comparison comes first, so a resize skips this hash.
    if (screen == laidOutScreen_ && UiState(world_) == laidOutState_) return;
    for (UiRoot* root : world_.FindAll<UiRoot>()) {
        if (root->UpdateSize(pixelWidth, pixelHeight)) continue;  // that laid out everything
        for (Widget* widget : root->Object().FindAllInChildren<Widget>(true))
            if (widget->HasAnchors() && widget->AnchorTargetsResized()) widget->UpdateAnchors();
    }
    // Must follow the layout, so that the hover is tested against the new rectangles.
    pointer_.RefreshHover();
    // Taken after the layout and the hover handlers, so what they moved counts as laid out.
    laidOutScreen_ = screen;
    laidOutState_ = UiState(world_);
}

} // namespace platform
