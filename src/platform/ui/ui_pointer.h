#pragma once
// Pointer events to widgets. The topmost hit area under a pointer going down takes that
// pointer: it hears the press, every move as a drag, the release wherever it happens, and a
// click when the release is over it again. The mouse also hovers: enter and exit, once each.
// Each pointer id is followed on its own, so two fingers press two buttons.
#include <optional>
#include <unordered_map>

#include "platform/input/pointer_chain.h"
#include "platform/scene/handle.h"
#include "platform/ui/hit_area.h"

namespace platform {

class World;

class UiPointer {
public:
    // The id a receiver reads outside any dispatch.
    static constexpr int kNoPointer = -2;

    explicit UiPointer(World& world) : world_(world) {}

    // Returns true when a widget took the event, so nothing below the UI sees it. Positions
    // are screen pixels; roots convert with their own space.
    bool Dispatch(const PointerEvent& event);

    // Forgets every press and the hover without telling anyone (a scene change).
    void Reset();

    // Hovers again where the mouse last was: widgets move, hide and get disabled between mouse
    // events, and a hover must not outlive that. The UI system calls it every frame.
    void RefreshHover();

    // The pointer whose event is being delivered right now.
    static int CurrentId();

    // The topmost hit area under a pixel over all roots, disabled ones included.
    UiHitArea* HitTest(Vector2 pixel) const;
    UiHitArea* PressedBy(int pointerId) const;
    UiHitArea* Hovered() const { return hovered_.Get(); }

private:
    void UpdateHover(Vector2 pixel);

    World& world_;
    std::unordered_map<int, Handle<UiHitArea>> pressed_;
    Handle<UiHitArea> hovered_;
    std::optional<Vector2> lastMouse_;
};

} // namespace platform
