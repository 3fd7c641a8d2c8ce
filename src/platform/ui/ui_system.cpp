/*
 * Runs UI layout from the world's Input stage and hands pointer events from the chain to the
 * UiPointer held here, both for as long as this object lives.
 */
#include "platform/ui/ui_system.h"

#include "platform/storage/screen.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/widget.h"

namespace platform {

UiSystem::UiSystem(World& world, PointerChain* chain) : world_(world), chain_(chain), pointer_(world) {
    stage_ = world_.AddStage(FrameStage::Input, [this] { UpdateLayout(Screen::Width(), Screen::Height()); });
    if (chain_) hook_ = chain_->Add(pointer_order::kWidgets, [this](const PointerEvent& e) { return pointer_.Dispatch(e); });
}

UiSystem::~UiSystem() {
    // Both callbacks capture this, so neither may outlive the object.
    world_.RemoveStage(stage_);
    if (chain_) chain_->Remove(hook_);
}

void UiSystem::UpdateLayout(int pixelWidth, int pixelHeight) {
    for (UiRoot* root : world_.FindAll<UiRoot>()) {
        if (root->UpdateSize(pixelWidth, pixelHeight)) continue;  // that laid out everything
        for (Widget* widget : root->Object().FindAllInChildren<Widget>(true))
            if (widget->HasAnchors() && widget->AnchorTargetsResized()) widget->UpdateAnchors();
    }
    // Last, because the layout above can move widgets under a mouse that stays still.
    pointer_.RefreshHover();
}

} // namespace platform
