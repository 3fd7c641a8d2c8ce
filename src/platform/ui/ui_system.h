#pragma once
// The UI's place in the frame. Made once per world by the app (or a test): at the Input
// stage it fits every root to the screen's pixel size, lays out widgets whose anchor targets
// changed size and refreshes the mouse hover (only when the screen size or the UI's state
// changed, ui_state.h), and it takes pointer events first through the input's chain.
#include <cstdint>

#include "platform/input/pointer_chain.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_pointer.h"

namespace platform {

class UiSystem {
public:
    // chain may be null (no input: drive Pointer() directly).
    UiSystem(World& world, PointerChain* chain);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    UiPointer& Pointer() { return pointer_; }
    // What the Input stage does; also callable by hand.
    void UpdateLayout(int pixelWidth, int pixelHeight);

private:
    World& world_;
    PointerChain* chain_;
    UiPointer pointer_;
    StageHandle stage_;
    PointerHookHandle hook_;
    std::uint64_t laidOutScreen_ = 0;
    std::uint64_t laidOutState_ = 0;
};

} // namespace platform
