#pragma once
// Pointer events on colliders: a ray from the main camera through the pointer picks the
// nearest collider, and its listeners (collider_pointer_listener.h) hear the press, the drags,
// the release and the click. It sits at the colliders' place in the pointer chain, so a press
// that a UI widget or the overlay takes never reaches a collider; a press on a collider is
// taken, and that pointer's moves and release come here wherever they happen.
//
// Trigger volumes and the layer "Ignore Raycast" (2) are never picked: triggers are wide
// detection zones that would swallow taps meant for what lies inside them.
#include <unordered_map>

#include "platform/input/pointer_chain.h"
#include "platform/physics/components/collider.h"
#include "platform/scene/handle.h"
#include "platform/scene/layer_mask.h"

namespace platform {

class World;

class ColliderPointer {
public:
    static constexpr int kIgnoreRaycastLayer = 2;

    // chain may be null: drive Dispatch directly.
    ColliderPointer(World& world, PointerChain* chain);
    ~ColliderPointer();
    ColliderPointer(const ColliderPointer&) = delete;
    ColliderPointer& operator=(const ColliderPointer&) = delete;

    // True when the event was taken (a press on a collider, or that press's moves and release).
    bool Dispatch(const PointerEvent& event);

    // The collider under a pixel as the main camera sees it, null when none (or no camera).
    Collider* Pick(Vector2 pixel) const;
    Collider* PressedBy(int pointerId) const;
    Collider* Hovered() const { return hovered_.Get(); }

    // Forgets presses and the hover without telling anyone (a scene change).
    void Reset();

private:
    void UpdateHover(Vector2 pixel);

    World& world_;
    PointerChain* chain_;
    PointerHookHandle hook_;
    std::unordered_map<int, Handle<Collider>> pressed_;
    Handle<Collider> hovered_;
};

} // namespace platform
